#pragma once
#include <string>

#include "platform/core/Component.hpp"
#include "platform/ui/UiEvent.hpp"

namespace platform {

// A named window: turning it on or off activates or deactivates its own object. Toggles join
// their name's list when first active and leave it when destroyed, so builders leave the object
// active and set `startOn` (off by default): the toggle hides itself when it wakes.
// Events fire only on a change: shown after the object is active, hidden after it is inactive.
class WindowToggle : public Component {
 public:
  std::string windowName;
  bool startOn = false;
  UiEvent<> onShown;
  UiEvent<> onHidden;

  void Awake() override;
  void OnDestroy() override;

  bool isOn() const;
  void Toggle(bool on);
  void Show() { Toggle(true); }
  void Hide() { Toggle(false); }

  // Every toggle named `name` in the world's scene, in the order they joined.
  static void ToggleAll(World& world, const std::string& name, bool on);

 private:
  bool toggling_ = false;
};

}  // namespace platform
