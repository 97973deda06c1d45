#pragma once
#include "platform/core/Component.hpp"

namespace player {

// The hero's arrow on its own: it flies straight along its facing and puts itself away when its
// time is up, ready to be loosed again.
class ArrowFlight : public platform::Component {
 public:
  // Set in the scene.
  float m_Speed = 24;    // units/s
  float m_LifeTime = 4;  // seconds of flight

  void OnEnable() override;
  void FixedUpdate() override;

 private:
  float m_Age = 0;
};

}  // namespace player
