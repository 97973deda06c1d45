#pragma once
#include <array>

#include "platform/core/Tracked.hpp"
#include "platform/input/PointerEvent.hpp"
#include "platform/ui/PointerHandler.hpp"

namespace platform {

class Component;
class UiSystem;

// Delivers pointer events to UI handlers, each pointer on its own: one finger can hold the stick
// while another taps a button. A press goes to the topmost raycast target's nearest handler; the
// drag and the release stay with the handlers chosen at the press, even off the element.
class PointerRouter {
 public:
  static constexpr int kMaxPointers = 10;
  // Pixels a pointer may move and still click.
  static constexpr float kDragThreshold = 10;

  explicit PointerRouter(UiSystem& ui) : ui_(&ui) {}
  // True when the event went to a UI handler (the game world should not see it).
  bool Dispatch(const PointerEvent& event);
  bool Scroll(Vec2 position, float lines);
  // The mouse moved with no button down: highlights what it is over.
  void MouseMoved(Vec2 position);
  // True while the pointer is down on a UI handler.
  bool IsCaptured(int pointerId) const;
  // Releases every held pointer (a scene change, the window losing focus).
  void ReleaseAll();

 private:
  struct Target {
    Ref<Component> component;
    PointerHandler* handler = nullptr;
    PointerHandler* Get() const { return component ? handler : nullptr; }
  };
  struct Pointer {
    int id = -1;
    bool down = false;
    PointerData data;
    Target press;
    Target drag;
    Target hover;
  };
  Pointer& Slot(int pointerId);
  Target HandlerAt(Vec2 position, bool wantDrag, bool wantScroll) const;
  void Press(Pointer& p, Vec2 position);
  void Drag(Pointer& p, Vec2 position);
  void Release(Pointer& p, Vec2 position);
  void Hover(Pointer& p, const Target& over);

  UiSystem* ui_;
  std::array<Pointer, kMaxPointers> pointers_{};
};

}  // namespace platform
