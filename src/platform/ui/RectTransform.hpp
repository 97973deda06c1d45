#pragma once
#include <array>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace platform {

// An axis-aligned rectangle: lower-left corner and size.
struct UiRect {
  Vec2 min{0};
  Vec2 size{0};
  Vec2 max() const { return min + size; }
  Vec2 center() const { return min + size * 0.5f; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
  }
};

// Where a rectangle sits in canvas space: the canvas position of its local origin (the pivot) and
// its accumulated scale. Canvas space has its origin at the lower left of the screen, y up, in
// reference units.
struct UiFrame {
  Vec2 origin{0};
  Vec2 scale{1};
  Vec2 ToCanvas(Vec2 local) const { return origin + local * scale; }
  Vec2 ToLocal(Vec2 canvas) const { return (canvas - origin) / scale; }
};

// The placement of a UI element relative to its parent's rectangle, as UI engines define it:
// the anchors are fractions of the parent's rectangle (min, max); the size is the anchors' span
// plus sizeDelta; anchoredPosition moves the pivot from the anchors' pivot-weighted reference
// point; the pivot is a fraction of the own rectangle. Units are canvas reference units, y up.
// The object's Transform local scale (x, y) scales the rectangle and its children about the pivot.
class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 sizeDelta{100};
  Vec2 anchoredPosition{0};

  // Sets both anchors to one point.
  void SetAnchor(Vec2 point) { anchorMin = anchorMax = point; }
  // Stretches over the whole parent with the given insets (left, bottom) and (right, top).
  void Stretch(Vec2 insetMin = Vec2(0), Vec2 insetMax = Vec2(0));
  // Fixed size at one anchor point with the pivot there too (e.g. (0, 1) for the top left).
  void Place(Vec2 anchorAndPivot, Vec2 position, Vec2 size);

  // The nearest ancestor's rectangle, or null at the top of a UI tree.
  RectTransform* parentRect() const;
  // The rectangle in its own space, relative to the pivot.
  UiRect rect() const;
  // The pivot's position in the parent's local space (the parent's pivot is the origin).
  Vec2 localPosition() const;
  // Moves the pivot to a position in the parent's local space by changing anchoredPosition.
  void SetLocalPosition(Vec2 local);

  UiFrame frame() const;
  // The rectangle in canvas space; a parent's frame may be passed to spare walking up the tree.
  UiRect worldRect() const;
  UiRect WorldRectIn(const UiFrame& parentFrame, const UiRect& parentRectLocal) const;
  // Lower left, upper left, upper right, lower right, in canvas space.
  std::array<Vec2, 4> worldCorners() const;

  // Local rect and frame relative to a parent's, for top-down traversals.
  UiRect RectFor(const UiRect& parentRectLocal) const;
  Vec2 LocalPositionFor(const UiRect& parentRectLocal) const;
  UiFrame FrameFor(const UiFrame& parentFrame, const UiRect& parentRectLocal) const;

 private:
  Vec2 OwnScale() const;
  UiRect ParentLocalRect() const;
};

}  // namespace platform
