#include "platform/input/InputMap.hpp"

#include <array>

namespace platform {

namespace {
using A = InputAction;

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

template <class Table, class Key>
std::optional<InputAction> Lookup(const Table& table, Key input, Key Table::value_type::*field) {
  for (const auto& binding : table)
    if (binding.*field == input) return binding.action;
  return std::nullopt;
}
}  // namespace

std::span<const InputMap::KeyBinding> InputMap::Keys() {
  return kKeys;
}
std::span<const InputMap::ButtonBinding> InputMap::Buttons() {
  return kButtons;
}

std::optional<InputAction> InputMap::ForKey(SDL_Scancode key) {
  return Lookup(kKeys, key, &KeyBinding::key);
}

std::optional<InputAction> InputMap::ForButton(SDL_GameControllerButton button) {
  return Lookup(kButtons, button, &ButtonBinding::button);
}

}  // namespace platform
