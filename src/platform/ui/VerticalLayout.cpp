/*
 * Places children by walking a cursor, y, down from the top padding. With padding 10 at top and
 * bottom, spacing 5 and heights 30 and 20, the children land at -10 and -45, and a fitted group
 * becomes 75 high.
 */
#include "platform/ui/VerticalLayout.hpp"

#include <algorithm>

#include "platform/core/World.hpp"
#include "platform/ui/LayoutElement.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiSystem.hpp"

namespace platform {

void VerticalLayout::OnEnable() {
  UiSystem::Of(world()).AddLayout(*this);
}

void VerticalLayout::OnDisable() {
  UiSystem::Of(world()).RemoveLayout(*this);
}

void VerticalLayout::Apply() {
  RectTransform* own = GetComponent<RectTransform>();
  if (!own) return;
  float y = padding.w;
  bool first = true;
  for (GameObject* child : gameObject().children()) {
    RectTransform* rect = child->activeSelf() ? child->GetComponent<RectTransform>() : nullptr;
    const LayoutElement* element = child->GetComponent<LayoutElement>();
    if (!rect || (element && element->ignoreLayout)) continue;
    // A negative preferred or minimum height counts as unset.
    float height = element && element->preferredHeight >= 0 ? element->preferredHeight : rect->rect().size.y;
    if (element && element->minHeight >= 0) height = std::max(height, element->minHeight);
    if (!first) y += spacing;
    first = false;
    rect->anchorMin = Vec2(0, 1);
    rect->anchorMax = Vec2(1, 1);
    rect->pivot = Vec2(0.5f, 1);
    rect->sizeDelta = Vec2(-(padding.x + padding.z), height);
    // Uneven side padding shifts the centre: left 20 and right 10 narrow the child by 30 and move
    // it 5 right.
    rect->anchoredPosition = Vec2((padding.x - padding.z) * 0.5f, -y);
    y += height;
  }
  if (!fitHeight) return;
  const RectTransform* parent = own->parentRect();
  // sizeDelta adds to the span between the anchors, so that span is taken off.
  const float span = (own->anchorMax.y - own->anchorMin.y) * (parent ? parent->rect().size.y : 0);
  own->sizeDelta.y = y + padding.y - span;
}

}  // namespace platform
