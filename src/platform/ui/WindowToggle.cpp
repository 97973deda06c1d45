/*
 * Shows and hides a window through its object's active state, which is also what isOn reads, so
 * there is no second flag to keep in step.
 */
#include "platform/ui/WindowToggle.hpp"

#include "platform/core/World.hpp"
#include "platform/ui/UiSystem.hpp"

namespace platform {

void WindowToggle::Awake() {
  UiSystem::Of(world()).JoinWindows(*this);
  if (!toggling_ && !startOn) gameObject().SetActive(false);
}

void WindowToggle::OnDestroy() {
  UiSystem::Of(world()).LeaveWindows(*this);
}

bool WindowToggle::isOn() const {
  return gameObject().activeSelf();
}

void WindowToggle::Toggle(bool on) {
  if (on == isOn()) return;
  // Activation can run Awake for the first time; the flag stops it from hiding the window being
  // shown.
  toggling_ = true;
  gameObject().SetActive(on);
  toggling_ = false;
  (on ? onShown : onHidden).Invoke();
}

void WindowToggle::ToggleAll(World& world, const std::string& name, bool on) {
  UiSystem::Of(world).ForEachWindow(name, [on](WindowToggle& toggle) { toggle.Toggle(on); });
}

}  // namespace platform
