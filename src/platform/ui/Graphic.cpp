/*
 * Caches the object's RectTransform for drawing: Awake adds one when there is none, while
 * rectTransform() only looks it up, so a builder calling it earlier must have added one.
 */
#include "platform/ui/Graphic.hpp"

#include <cassert>

namespace platform {

void Graphic::Awake() {
  rect_ = GetComponent<RectTransform>();
  if (!rect_) rect_ = &gameObject().AddComponent<RectTransform>();
}

RectTransform& Graphic::rectTransform() const {
  if (!rect_) rect_ = GetComponent<RectTransform>();
  assert(rect_ && "a Graphic's object needs a RectTransform before its rectangle is used");
  return *rect_;
}

}  // namespace platform
