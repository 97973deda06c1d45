/*
 * Turns drags and wheel turns into a vertical offset of the content, kept in its
 * anchoredPosition.y between 0 and ScrollRange(). The normalized position is worked out from that
 * offset when asked for, and the scrolling methods notify listeners only when they change the
 * offset.
 */
#include "platform/ui/ScrollView.hpp"

#include <algorithm>

#include "platform/core/World.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiSystem.hpp"

namespace platform {

float ScrollView::ScrollRange() const {
  if (!viewport || !content) return 0;
  // Pending layouts go first, since one of them may set the content's height measured below.
  UiSystem::Of(world()).ApplyLayouts();
  return std::max(0.0f, content->rect().size.y - viewport->rect().size.y);
}

float ScrollView::verticalNormalizedPosition() const {
  const float range = ScrollRange();
  // With a range of 200, an offset of 50 reads as 0.75; content that fits reads as 1.
  return range <= 0 ? 1.0f : 1.0f - std::clamp(content->anchoredPosition.y / range, 0.0f, 1.0f);
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
  if (!content) return;
  const float range = ScrollRange();
  const float offset = (1.0f - std::clamp(position, 0.0f, 1.0f)) * range;
  if (offset == content->anchoredPosition.y) return;
  content->anchoredPosition.y = offset;
  onValueChanged.Invoke(verticalNormalizedPosition());
}

void ScrollView::ScrollBy(float units) {
  if (!content) return;
  const float offset = std::clamp(content->anchoredPosition.y + units, 0.0f, ScrollRange());
  if (offset == content->anchoredPosition.y) return;
  content->anchoredPosition.y = offset;
  onValueChanged.Invoke(verticalNormalizedPosition());
}

float ScrollView::PixelsPerUnit() const {
  const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  return canvas ? canvas->scaleFactor() : 1.0f;
}

// Window y grows downwards: dragging up moves the content up, towards its end.
void ScrollView::OnDrag(PointerData& data) {
  // A drag of -30 pixels at a scale factor of 2 scrolls by 15 units.
  ScrollBy(-data.delta.y / PixelsPerUnit());
}

void ScrollView::OnScroll(float lines) {
  ScrollBy(-lines * wheelStep);
}

}  // namespace platform
