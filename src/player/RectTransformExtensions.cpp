/*
 * Moves a rectangle's anchors to new fractions of its parent, then corrects sizeDelta and
 * anchoredPosition so that its size and place stay the same.
 */
#include "player/RectTransformExtensions.hpp"

#include "platform/core/Log.hpp"
#include "platform/ui/RectTransform.hpp"

namespace player {

void RectTransformExtensions::SetAnchorWithKeepingPosition(platform::RectTransform& rect, platform::Vec2 tMin,
                                                           platform::Vec2 tMax) {
  const platform::RectTransform* parent = rect.parentRect();
  if (!parent) {
    rect.log().Error("Parent cannot find.");
    return;
  }
  const platform::Vec2 size = parent->rect().size;
  const platform::Vec2 aMin = rect.anchorMin;
  const platform::Vec2 aMax = rect.anchorMax;
  const platform::Vec2 p = rect.pivot;
  rect.anchorMin = tMin;
  rect.anchorMax = tMax;
  const platform::Vec2 dMin = (tMin - aMin) * size;
  const platform::Vec2 dMax = (tMax - aMax) * size;
  // In a parent 200 wide, anchors going from 0.5/0.5 to 0/1 give dMin -100 and dMax 100, so
  // sizeDelta loses 200.
  rect.sizeDelta += dMin - dMax;
  rect.anchoredPosition -= dMin * (platform::Vec2(1) - p) + dMax * p;
}

}  // namespace player
