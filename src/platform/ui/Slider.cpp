/*
 * Keeps a clamped value and mirrors it in the anchors of the fill and the handle. Presses and
 * drags become a fraction of the slider's width, then a value passed to SetValue, which updates
 * the visuals before it notifies listeners.
 */
#include "platform/ui/Slider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"

namespace platform {

void Slider::Awake() {
  value_ = Clamp(value_);
  UpdateVisuals();
}

float Slider::Clamp(float v) const {
  // std::clamp needs its lower bound first, so the ends are sorted and minValue may exceed
  // maxValue.
  const float c = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  return wholeNumbers ? std::round(c) : c;
}

float Slider::normalizedValue() const {
  // Equal ends would divide by zero.
  return maxValue == minValue ? 0 : (value_ - minValue) / (maxValue - minValue);
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clamp(v);
  UpdateVisuals();
}

void Slider::SetValue(float v) {
  const float c = Clamp(v);
  if (c == value_) return;
  SetValueWithoutNotify(c);
  onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  if (fillRect) {
    fillRect->anchorMin.x = 0;
    fillRect->anchorMax.x = t;
  }
  if (handleRect) handleRect->anchorMin.x = handleRect->anchorMax.x = t;
}

void Slider::SetFromPointer(const PointerData& data) {
  const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  const RectTransform* rect = GetComponent<RectTransform>();
  if (!interactable || !canvas || !rect) return;
  const UiRect area = rect->worldRect();
  if (area.size.x <= 0) return;
  // A pointer at canvas x 150 over an area starting at 100 and 200 wide gives 0.25: 2.5 in a range
  // of 0 to 10, or 3 with wholeNumbers.
  const float t = (canvas->ScreenToCanvas(data.position).x - area.min.x) / area.size.x;
  SetValue(minValue + std::clamp(t, 0.0f, 1.0f) * (maxValue - minValue));
}

void Slider::OnPointerDown(PointerData& data) {
  SetFromPointer(data);
}

void Slider::OnDrag(PointerData& data) {
  SetFromPointer(data);
}

}  // namespace platform
