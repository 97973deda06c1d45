#pragma once
#include "platform/core/Component.hpp"
#include "platform/tween/Tween.hpp"

namespace platform {
class CanvasGroup;
class RectTransform;
}  // namespace platform

namespace effects {

// A label that fades in while rising, over and over while it is enabled.
class CMN_FadeUpYoyo : public platform::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::CanvasGroup* m_can = nullptr;
  platform::RectTransform* m_rect = nullptr;
  float m_Initpos_x = 0;
  float m_Initpos_y = 0;
  float m_Initpos_z = 0;
  platform::Tween m_tw1;
  platform::Tween m_tw2;
};

}  // namespace effects
