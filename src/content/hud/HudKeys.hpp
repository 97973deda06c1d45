#pragma once
#include <array>
#include <utility>

#include "platform/core/Component.hpp"
#include "platform/input/InputAction.hpp"

namespace platform {
class Button;
class Input;
}  // namespace platform

namespace player {
class MainPlayerController;
}

namespace content {

// Desktop controls: the named actions of the input table press the HUD's buttons, so keys, pad
// and screen all go through the same handlers.
class HudKeys : public platform::Component {
 public:
  static constexpr size_t kBindings = 8;
  // Set in the scene: which button each action presses (null: unbound).
  std::array<std::pair<platform::InputAction, platform::Button*>, kBindings> m_Bindings{};
  // The action and roll keys are the joystick's tap: the hero's one action input.
  player::MainPlayerController* m_Hero = nullptr;

  void Start() override;
  void Update() override;

 private:
  platform::Input* m_Input = nullptr;
};

}  // namespace content
