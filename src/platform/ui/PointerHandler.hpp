#pragma once
#include "platform/core/Math.hpp"

namespace platform {

// What a pointer handler hears about one pointer. Positions are window pixels, origin at the top
// left, as PointerEvent gives them.
struct PointerData {
  int pointerId = 0;
  Vec2 position{0};
  Vec2 pressPosition{0};
  Vec2 delta{0};
  bool dragging = false;  // moved past the drag threshold since the press
};

// Implemented by components that take pointer input. The press goes to the nearest handler at or
// above the topmost raycast target under the pointer; drags go to the nearest handler that
// HandlesDrag (a scroll view takes the drag from a button inside it); the release goes to the
// pressed handler, and a click follows when the pointer is released over it without dragging away.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(PointerData& /*data*/) {}
  virtual void OnDrag(PointerData& /*data*/) {}
  virtual void OnPointerUp(PointerData& /*data*/) {}
  virtual void OnPointerClick(PointerData& /*data*/) {}
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
  // Mouse wheel or two-finger scroll over the handler, in lines, positive away from the user.
  virtual void OnScroll(float /*lines*/) {}
  virtual bool HandlesDrag() const { return false; }
  virtual bool HandlesScroll() const { return false; }
};

}  // namespace platform
