#pragma once
#include <array>
#include <utility>

#include "platform/core/Component.hpp"
#include "platform/input/InputAction.hpp"

namespace platform {
class Button;
class Input;
class UiSystem;
}  // namespace platform

namespace player {
class MainPlayerController;
}

namespace content {

// Desktop controls: the named actions of the input table press the HUD's buttons, so keys, pad
// and screen all go through the same handlers. A key does only what a tap could: nothing while
// its button is hidden (the HUD faded out) or covered (a window, a fade over the screen).
class HudKeys : public platform::Component {
 public:
  static constexpr size_t kBindings = 8;
  // Set in the scene: which button each action presses (null: unbound).
  std::array<std::pair<platform::InputAction, platform::Button*>, kBindings> m_Bindings{};
  // The action and roll keys are the joystick's tap: the hero's one action input.
  player::MainPlayerController* m_Hero = nullptr;
  platform::GameObject* m_Pad = nullptr;  // the joystick's area, which those keys stand for

  void Start() override;
  void Update() override;

 private:
  bool Reachable(const platform::GameObject& element) const;

  platform::Input* m_Input = nullptr;
  platform::UiSystem* m_Ui = nullptr;
};

}  // namespace content
