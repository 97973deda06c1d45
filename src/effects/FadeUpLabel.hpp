#pragma once
#include "platform/core/Component.hpp"
#include "platform/tween/Tween.hpp"

namespace platform {
class CanvasGroup;
class RectTransform;
}  // namespace platform

namespace effects {

// What the floating labels share: the label fades in while its local y rises to mc_RiseY, both
// in one second; on disabling it stops and goes back where it was created, transparent.
class FadeUpLabel : public platform::Component {
 public:
  static constexpr float mc_RiseY = 190;
  static constexpr float mc_Seconds = 1;

  void Awake() override;
  void OnDisable() override;

 protected:
  // `loops` plays (TweenDesc::kEndless to repeat for ever).
  void PlayFadeUp(int loops);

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
