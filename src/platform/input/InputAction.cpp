/*
 * Converts actions to their text names and back through one table indexed by the action's number;
 * the search by name is exact and case-sensitive.
 */
#include "platform/input/InputAction.hpp"

#include <array>

namespace platform {

namespace {
// Must keep the order of the InputAction enum, since a name's position is its action's number.
constexpr std::array<std::string_view, kInputActionCount> kNames = {
    "Action",  "Back",      "Fight",      "Run",     "Magic",     "Roll",      "Item",      "Menu",
    "Examine", "MapZoomIn", "MapZoomOut", "StickUp", "StickDown", "StickLeft", "StickRight"};
}  // namespace

std::string_view InputActionName(InputAction action) {
  return kNames[static_cast<size_t>(action)];
}

std::optional<InputAction> InputActionFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<InputAction>(i);
  return std::nullopt;
}

}  // namespace platform
