#pragma once
#include <SDL.h>

#include <optional>
#include <span>

#include "platform/input/InputAction.hpp"

namespace platform {

// The one table of key and gamepad bindings. Keys are scancodes, so WASD sits where it should on
// any keyboard layout.
class InputMap {
 public:
  struct KeyBinding {
    SDL_Scancode key;
    InputAction action;
  };
  struct ButtonBinding {
    SDL_GameControllerButton button;
    InputAction action;
  };

  static std::span<const KeyBinding> Keys();
  static std::span<const ButtonBinding> Buttons();
  static std::optional<InputAction> ForKey(SDL_Scancode key);
  static std::optional<InputAction> ForButton(SDL_GameControllerButton button);

  // Left-stick radius, as a fraction of full tilt, inside which the pad reads as centred.
  static constexpr float kStickDeadZone = 0.2f;
};

}  // namespace platform
