#pragma once
#include <SDL.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/input/InputAction.hpp"

namespace platform {

// The one table of key and gamepad bindings: the defaults below, which a player may change action
// by action (the game stores the changes and hands them back at start). Keys are scancodes, so
// WASD sits where it should on any keyboard layout.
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
  // What a binding request did: done, or refused because the input belongs to `holder` (an
  // unknown input, or an action that is fixed, is refused with no holder).
  struct BindResult {
    bool done = false;
    std::optional<InputAction> holder;
  };

  InputMap();

  static std::span<const KeyBinding> DefaultKeys();
  static std::span<const ButtonBinding> DefaultButtons();
  // The back action keeps its keys and buttons whatever else changes: it is the way out.
  static bool IsRebindable(InputAction action) { return action != InputAction::kBack; }

  std::optional<InputAction> ForKey(SDL_Scancode key) const;
  std::optional<InputAction> ForButton(SDL_GameControllerButton button) const;
  // The key or button an action is shown with: the first of the default table it still has, else
  // the one it was given.
  std::optional<SDL_Scancode> KeyOf(InputAction action) const;
  std::optional<SDL_GameControllerButton> ButtonOf(InputAction action) const;

  // The input becomes the action's only key (button); one that another action holds, or that no
  // keyboard has, is refused.
  BindResult BindKey(InputAction action, SDL_Scancode key);
  BindResult BindButton(InputAction action, SDL_GameControllerButton button);
  // The action loses every key (button), so a set of changes can be applied in any order.
  void ClearKeys(InputAction action);
  void ClearButtons(InputAction action);
  void ResetToDefaults();

  // Left-stick radius, as a fraction of full tilt, inside which the pad reads as centred.
  static constexpr float kStickDeadZone = 0.2f;

 private:
  static constexpr int8_t kUnbound = -1;
  // By scancode and by button: the action's number, or kUnbound.
  std::array<int8_t, SDL_NUM_SCANCODES> keys_{};
  std::array<int8_t, SDL_CONTROLLER_BUTTON_MAX> buttons_{};
};

// Short names shown on the bindings page: SDL's key names ("Space", "Left Shift") and the pad's
// printed button labels ("A", "LB", "Start").
const char* KeyName(SDL_Scancode key);
const char* ButtonName(SDL_GameControllerButton button);

}  // namespace platform
