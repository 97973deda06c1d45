#pragma once
#include "platform/core/Math.hpp"

namespace platform {
class RectTransform;
}

namespace player {

// Re-anchoring of UI rectangles that keeps them where they are on screen.
class RectTransformExtensions {
 public:
  RectTransformExtensions() = delete;

  // Moves the anchors to (tMin, tMax) and compensates size delta and anchored position. A
  // rectangle without a parent rectangle is left alone and reported in the log.
  static void SetAnchorWithKeepingPosition(platform::RectTransform& rect, platform::Vec2 tMin,
                                           platform::Vec2 tMax);
  static void SetAnchorWithKeepingPosition(platform::RectTransform& rect, platform::Vec2 point) {
    SetAnchorWithKeepingPosition(rect, point, point);
  }
};

}  // namespace player
