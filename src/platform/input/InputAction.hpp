#pragma once
#include <optional>
#include <string_view>

namespace platform {

// The game's named inputs, whatever device gives them. The four stick directions are actions too,
// so keys and pad buttons can push the virtual stick through the same table (InputMap).
enum class InputAction {
  kAction,  // "Action": the single action input
  kBack,    // "Back": the device's back key
  kFight,   // "Fight", "Run", "Magic": the state buttons
  kRun,
  kMagic,
  kRoll,        // "Roll"
  kItem,        // "Item"
  kMenu,        // "Menu"
  kExamine,     // "Examine"
  kMapZoomIn,   // "MapZoomIn"
  kMapZoomOut,  // "MapZoomOut"
  kStickUp,     // "StickUp", "StickDown", "StickLeft", "StickRight"
  kStickDown,
  kStickLeft,
  kStickRight,
  kCount
};

inline constexpr int kInputActionCount = static_cast<int>(InputAction::kCount);

std::string_view InputActionName(InputAction action);
// The action of that exact name, or nothing.
std::optional<InputAction> InputActionFromName(std::string_view name);

}  // namespace platform
