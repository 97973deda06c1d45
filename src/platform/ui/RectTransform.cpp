/*
 * Works out rectangles from anchors, pivot, offsets and scale at each call, so a changed field
 * shows in the next query. The methods that take a parent frame or rectangle use the caller's
 * values; the others fetch them by recursing up the parents, at a cost that grows with depth.
 */
#include "platform/ui/RectTransform.hpp"

namespace platform {

// The position makes up for the pivot. In a parent 100 wide with insets 10 and 20 and pivot 0.5,
// the width is 70 and the offset -5, so the pivot sits at 45 and the edges at 10 and 80.
void RectTransform::Stretch(Vec2 insetMin, Vec2 insetMax) {
  anchorMin = Vec2(0);
  anchorMax = Vec2(1);
  sizeDelta = -(insetMin + insetMax);
  anchoredPosition = insetMin * (Vec2(1) - pivot) - insetMax * pivot;
}

void RectTransform::Place(Vec2 anchorAndPivot, Vec2 position, Vec2 size) {
  anchorMin = anchorMax = pivot = anchorAndPivot;
  anchoredPosition = position;
  sizeDelta = size;
}

// Looks one level up only: a parent without a RectTransform ends the chain, and this element then
// counts as a root.
RectTransform* RectTransform::parentRect() const {
  GameObject* parent = gameObject().parent();
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

UiRect RectTransform::ParentLocalRect() const {
  const RectTransform* parent = parentRect();
  return parent ? parent->rect() : UiRect{};
}

// The result is relative to the element's own pivot, which is why min is -pivot * size.
UiRect RectTransform::RectFor(const UiRect& parentRectLocal) const {
  const Vec2 size = (anchorMax - anchorMin) * parentRectLocal.size + sizeDelta;
  return UiRect{-pivot * size, size};
}

Vec2 RectTransform::LocalPositionFor(const UiRect& parentRectLocal) const {
  const Vec2 reference = glm::mix(anchorMin, anchorMax, pivot);
  return parentRectLocal.min + reference * parentRectLocal.size + anchoredPosition;
}

UiFrame RectTransform::FrameFor(const UiFrame& parentFrame, const UiRect& parentRectLocal) const {
  return UiFrame{parentFrame.ToCanvas(LocalPositionFor(parentRectLocal)), parentFrame.scale * OwnScale()};
}

UiRect RectTransform::WorldRectIn(const UiFrame& parentFrame, const UiRect& parentRectLocal) const {
  const UiFrame own = FrameFor(parentFrame, parentRectLocal);
  const UiRect local = RectFor(parentRectLocal);
  return UiRect{own.ToCanvas(local.min), local.size * own.scale};
}

UiRect RectTransform::rect() const {
  return RectFor(ParentLocalRect());
}

Vec2 RectTransform::localPosition() const {
  return LocalPositionFor(ParentLocalRect());
}

// The local position contains anchoredPosition unscaled, so adding the difference lands exactly
// there without touching the anchors.
void RectTransform::SetLocalPosition(Vec2 local) {
  anchoredPosition += local - localPosition();
}

UiFrame RectTransform::frame() const {
  const RectTransform* parent = parentRect();
  // With an empty parent rectangle the anchors add nothing, and a root's position is its
  // anchoredPosition.
  if (!parent) return UiFrame{LocalPositionFor(UiRect{}), OwnScale()};
  return FrameFor(parent->frame(), parent->rect());
}

UiRect RectTransform::worldRect() const {
  const UiFrame own = frame();
  const UiRect local = rect();
  return UiRect{own.ToCanvas(local.min), local.size * own.scale};
}

std::array<Vec2, 4> RectTransform::worldCorners() const {
  const UiRect r = worldRect();
  return {r.min, Vec2(r.min.x, r.max().y), r.max(), Vec2(r.max().x, r.min.y)};
}

Vec2 RectTransform::OwnScale() const {
  return Vec2(transform().localScale());
}

}  // namespace platform
