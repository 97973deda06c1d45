/*
 * Turns pointer positions into stick values and a handle offset. A press runs the drag code, so
 * the stick responds before the pointer moves. Start must run first: it finds the canvas, without
 * which drags are ignored, and centres the pivots and anchors that the offsets are measured from.
 */
#include "platform/ui/VirtualJoystick.hpp"

#include <cassert>

#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"

namespace platform {

Vec2 VirtualJoystick::InputFor(Vec2 offsetInRadii, float deadZone) {
  const float length = glm::length(offsetInRadii);
  // The dead zone cuts without rescaling: at 0.2, a length of 0.2 gives zero but 0.3 stays 0.3.
  // Longer than 1 keeps only direction: (3, 4) becomes (0.6, 0.8).
  if (length <= deadZone || length == 0) return Vec2(0);
  return length > 1 ? offsetInRadii / length : offsetInRadii;
}

void VirtualJoystick::Start() {
  assert(background && handle && "VirtualJoystick needs its background and handle set by the scene");
  canvas_ = gameObject().GetComponentInParent<Canvas>();
  background->pivot = Vec2(0.5f);
  handle->anchorMin = handle->anchorMax = handle->pivot = Vec2(0.5f);
  handle->anchoredPosition = Vec2(0);
}

void VirtualJoystick::OnPointerDown(PointerData& data) {
  OnDrag(data);
}

void VirtualJoystick::OnDrag(PointerData& data) {
  if (!canvas_) return;
  const Vec2 radius = background->sizeDelta * 0.5f;
  const Vec2 center = background->worldRect().center();
  const Vec2 offset = canvas_->ScreenToCanvas(data.position) - center;
  input_ = InputFor(offset / radius, deadZone);
  handle->anchoredPosition = input_ * radius * handleRange;
}

void VirtualJoystick::OnPointerUp(PointerData& /*data*/) {
  input_ = Vec2(0);
  handle->anchoredPosition = Vec2(0);
}

Vec2 VirtualJoystick::ScreenPointToAnchoredPosition(Vec2 windowPixel) const {
  const RectTransform* parent = background->parentRect();
  if (!canvas_ || !parent) return background->anchoredPosition;
  const Vec2 local = parent->frame().ToLocal(canvas_->ScreenToCanvas(windowPixel));
  // This difference is the anchors' place in the parent, wherever the background now stands.
  const Vec2 anchorReference = background->localPosition() - background->anchoredPosition;
  return local - anchorReference;
}

}  // namespace platform
