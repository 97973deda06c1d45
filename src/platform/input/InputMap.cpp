/*
 * Translates scancodes and pad buttons into actions through two arrays indexed by the input, each
 * slot holding an action's number or -1. The constructor fills both from the default tables;
 * binding and clearing then rewrite slots in place, and lookups read them directly. One input
 * therefore leads to at most one action, while an action may sit in several slots until a
 * rebinding cuts it down to one. The default tables also decide which of an action's inputs is
 * shown first.
 */
#include "platform/input/InputMap.hpp"

#include <algorithm>

namespace platform {

namespace {
using A = InputAction;

// Row order matters within an action: KeyOf returns the first row whose key the action still
// holds, so kAction is shown as Space before Return. A key listed twice would end up with the
// later row's action.
constexpr std::array kKeys = {
    InputMap::KeyBinding{SDL_SCANCODE_SPACE, A::kAction},
    InputMap::KeyBinding{SDL_SCANCODE_RETURN, A::kAction},
    InputMap::KeyBinding{SDL_SCANCODE_KP_ENTER, A::kAction},
    InputMap::KeyBinding{SDL_SCANCODE_ESCAPE, A::kBack},
    InputMap::KeyBinding{SDL_SCANCODE_AC_BACK, A::kBack},  // a phone's back key
    InputMap::KeyBinding{SDL_SCANCODE_1, A::kFight},
    InputMap::KeyBinding{SDL_SCANCODE_J, A::kFight},
    InputMap::KeyBinding{SDL_SCANCODE_2, A::kRun},
    InputMap::KeyBinding{SDL_SCANCODE_K, A::kRun},
    InputMap::KeyBinding{SDL_SCANCODE_3, A::kMagic},
    InputMap::KeyBinding{SDL_SCANCODE_L, A::kMagic},
    InputMap::KeyBinding{SDL_SCANCODE_LSHIFT, A::kRoll},
    InputMap::KeyBinding{SDL_SCANCODE_RSHIFT, A::kRoll},
    InputMap::KeyBinding{SDL_SCANCODE_I, A::kItem},
    InputMap::KeyBinding{SDL_SCANCODE_TAB, A::kMenu},
    InputMap::KeyBinding{SDL_SCANCODE_E, A::kExamine},
    InputMap::KeyBinding{SDL_SCANCODE_EQUALS, A::kMapZoomIn},  // the "+" key without shift
    InputMap::KeyBinding{SDL_SCANCODE_KP_PLUS, A::kMapZoomIn},
    InputMap::KeyBinding{SDL_SCANCODE_MINUS, A::kMapZoomOut},
    InputMap::KeyBinding{SDL_SCANCODE_KP_MINUS, A::kMapZoomOut},
    InputMap::KeyBinding{SDL_SCANCODE_UP, A::kStickUp},
    InputMap::KeyBinding{SDL_SCANCODE_W, A::kStickUp},
    InputMap::KeyBinding{SDL_SCANCODE_DOWN, A::kStickDown},
    InputMap::KeyBinding{SDL_SCANCODE_S, A::kStickDown},
    InputMap::KeyBinding{SDL_SCANCODE_LEFT, A::kStickLeft},
    InputMap::KeyBinding{SDL_SCANCODE_A, A::kStickLeft},
    InputMap::KeyBinding{SDL_SCANCODE_RIGHT, A::kStickRight},
    InputMap::KeyBinding{SDL_SCANCODE_D, A::kStickRight},
};

// Item, Examine and the two map zooms have no button here, so ButtonOf returns nothing for them
// until one is bound.
constexpr std::array kButtons = {
    InputMap::ButtonBinding{SDL_CONTROLLER_BUTTON_A, A::kAction},
    InputMap::ButtonBinding{SDL_CONTROLLER_BUTTON_B, A::kBack},
    InputMap::ButtonBinding{SDL_CONTROLLER_BUTTON_BACK, A::kBack},
    InputMap::ButtonBinding{SDL_CONTROLLER_BUTTON_X, A::kFight},
    InputMap::ButtonBinding{SDL_CONTROLLER_BUTTON_Y, A::kRun},
    InputMap::ButtonBinding{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, A::kMagic},
    InputMap::ButtonBinding{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, A::kRoll},
    InputMap::ButtonBinding{SDL_CONTROLLER_BUTTON_START, A::kMenu},
    InputMap::ButtonBinding{SDL_CONTROLLER_BUTTON_DPAD_UP, A::kStickUp},
    InputMap::ButtonBinding{SDL_CONTROLLER_BUTTON_DPAD_DOWN, A::kStickDown},
    InputMap::ButtonBinding{SDL_CONTROLLER_BUTTON_DPAD_LEFT, A::kStickLeft},
    InputMap::ButtonBinding{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, A::kStickRight},
};

// Indexed by SDL's button number, so the order is that of SDL_GameControllerButton.
constexpr std::array<const char*, SDL_CONTROLLER_BUTTON_MAX> kButtonNames = {
    "A",           "B",    "X",        "Y",        "Back",     "Guide",      "Start",
    "LS",          "RS",   "LB",       "RB",       "D-pad Up", "D-pad Down", "D-pad Left",
    "D-pad Right", "Misc", "Paddle 1", "Paddle 2", "Paddle 3", "Paddle 4",   "Touchpad"};

// The action numbers run from 0 to 14, so they fit in int8_t and leave the negative values free to
// mean unbound.
int8_t Number(InputAction action) {
  return static_cast<int8_t>(action);
}

std::optional<InputAction> ActionOf(int8_t slot) {
  if (slot < 0) return std::nullopt;
  return static_cast<InputAction>(slot);
}

// Shared by keys and buttons: `slots` is indexed by the input, which the caller has checked.
template <size_t N>
InputMap::BindResult Bind(std::array<int8_t, N>& slots, size_t input, InputAction action) {
  // The empty result means not done and no holder, which tells this refusal apart from a conflict
  // with another action.
  if (!InputMap::IsRebindable(action)) return {};
  // Tested before any write, so a refused request leaves the table as it was. An input the action
  // already holds passes: with Fight on 1 and J, binding Fight to J succeeds and frees 1.
  if (const auto holder = ActionOf(slots[input]); holder && *holder != action) return {false, holder};
  std::replace(slots.begin(), slots.end(), Number(action), int8_t{-1});  // its only input from now
  // Comes after the sweep, which would otherwise wipe this slot too when the action already held
  // it.
  slots[input] = Number(action);
  return {true, std::nullopt};
}

// The member pointer selects the key or the button of a binding, so one search serves both tables.
// If Fight was moved from 1 and J to F, no default row matches and the second loop finds F by
// scanning the slots.
template <size_t N, class Defaults, class Input>
std::optional<Input> Shown(const std::array<int8_t, N>& slots, const Defaults& defaults,
                           Input Defaults::value_type::*field, InputAction action) {
  for (const auto& binding : defaults)
    if (slots[static_cast<size_t>(binding.*field)] == Number(action)) return binding.*field;
  for (size_t i = 0; i < N; ++i)
    if (slots[i] == Number(action)) return static_cast<Input>(i);
  return std::nullopt;
}
}  // namespace

InputMap::InputMap() {
  ResetToDefaults();
}

// Every slot is emptied first because the defaults cover only some inputs; a key the player had
// added elsewhere would otherwise survive the reset.
void InputMap::ResetToDefaults() {
  keys_.fill(kUnbound);
  buttons_.fill(kUnbound);
  for (const KeyBinding& binding : kKeys) keys_[binding.key] = Number(binding.action);
  for (const ButtonBinding& binding : kButtons) buttons_[binding.button] = Number(binding.action);
}

std::span<const InputMap::KeyBinding> InputMap::DefaultKeys() {
  return kKeys;
}
std::span<const InputMap::ButtonBinding> InputMap::DefaultButtons() {
  return kButtons;
}

// The range test comes first because the scancode is used directly as an array index; outside it
// the key simply has no action.
std::optional<InputAction> InputMap::ForKey(SDL_Scancode key) const {
  return key >= 0 && key < SDL_NUM_SCANCODES ? ActionOf(keys_[key]) : std::nullopt;
}

std::optional<InputAction> InputMap::ForButton(SDL_GameControllerButton button) const {
  return button >= 0 && button < SDL_CONTROLLER_BUTTON_MAX ? ActionOf(buttons_[button]) : std::nullopt;
}

std::optional<SDL_Scancode> InputMap::KeyOf(InputAction action) const {
  return Shown(keys_, kKeys, &KeyBinding::key, action);
}

std::optional<SDL_GameControllerButton> InputMap::ButtonOf(InputAction action) const {
  return Shown(buttons_, kButtons, &ButtonBinding::button, action);
}

// The range is tested before SDL is asked for the name, and SDL answers an unnamed scancode with
// an empty string.
InputMap::BindResult InputMap::BindKey(InputAction action, SDL_Scancode key) {
  // Scancodes SDL has no name for are no key of any keyboard (a damaged save may hold one).
  if (key <= SDL_SCANCODE_UNKNOWN || key >= SDL_NUM_SCANCODES || *SDL_GetScancodeName(key) == '\0') return {};
  return Bind(keys_, static_cast<size_t>(key), action);
}

InputMap::BindResult InputMap::BindButton(InputAction action, SDL_GameControllerButton button) {
  // SDL's invalid button is -1, so it is refused here before the cast to size_t turns it into a
  // huge index.
  if (button < 0 || button >= SDL_CONTROLLER_BUTTON_MAX) return {};
  return Bind(buttons_, static_cast<size_t>(button), action);
}

// Clearing all changed actions before binding them lets two swap keys. With Fight on 1 and Run on
// 2, binding Fight to 2 straight away would be refused with Run as the holder.
void InputMap::ClearKeys(InputAction action) {
  if (IsRebindable(action)) std::replace(keys_.begin(), keys_.end(), Number(action), kUnbound);
}

void InputMap::ClearButtons(InputAction action) {
  if (IsRebindable(action)) std::replace(buttons_.begin(), buttons_.end(), Number(action), kUnbound);
}

const char* KeyName(SDL_Scancode key) {
  const char* name = SDL_GetScancodeName(key);
  return name && *name ? name : "?";
}

const char* ButtonName(SDL_GameControllerButton button) {
  return button >= 0 && button < SDL_CONTROLLER_BUTTON_MAX ? kButtonNames[static_cast<size_t>(button)] : "?";
}

}  // namespace platform
