#pragma once
#include "platform/core/Component.hpp"
#include "platform/tween/Tween.hpp"

namespace effects {

// Blinks its canvas group between its opacity at creation and m_EndAlpha, endlessly.
class CMN_FadeYoyo : public platform::Component {
 public:
  // Set in the scene.
  float m_EndAlpha = 0;
  float m_FadeTime = 0.5f;  // seconds of game time for one way

  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Tween m_tw;
};

}  // namespace effects
