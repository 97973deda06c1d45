/*
 * Sizes a canvas's root rectangle to the window and converts between window pixels and canvas
 * units. Awake finds or adds the rectangle before setting the size, which yields the scale factor
 * the conversions use; enabling and disabling register the canvas with the UI system and remove
 * it.
 */
#include "platform/ui/Canvas.hpp"

#include <cassert>
#include <cmath>

#include "platform/core/World.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiSystem.hpp"

namespace platform {

float Canvas::ScaleFor(Vec2 screen, ScaleMode mode, float match) {
  const Vec2 ratio = screen / kReferenceResolution;
  if (mode == ScaleMode::kExpand) return std::min(ratio.x, ratio.y);
  // Mixing logarithms lets doubling and halving cancel: ratios 2 and 0.5 at match 0.5 give 1,
  // where a plain average gives 1.25.
  return std::exp2(glm::mix(std::log2(ratio.x), std::log2(ratio.y), match));
}

void Canvas::Awake() {
  rect_ = GetComponent<RectTransform>();
  if (!rect_) rect_ = &gameObject().AddComponent<RectTransform>();
  assert(!rect_->parentRect() && "a Canvas must sit at the top of its UI tree");
  SetScreenSize(UiSystem::Of(world()).screenSize());
}

void Canvas::OnEnable() {
  UiSystem::Of(world()).AddCanvas(*this);
}

void Canvas::OnDisable() {
  UiSystem::Of(world()).RemoveCanvas(*this);
}

void Canvas::SetScreenSize(Vec2 pixels) {
  screenSize_ = pixels;
  scaleFactor_ = ScaleFor(pixels, scaleMode, matchWidthOrHeight);
  rect_->anchorMin = rect_->anchorMax = rect_->pivot = Vec2(0);
  rect_->anchoredPosition = Vec2(0);
  rect_->sizeDelta = pixels / scaleFactor_;
}

Vec2 Canvas::ScreenToCanvas(Vec2 pixels) const {
  // At 3840 × 2160 and scale 2, pixel (0, 0) becomes (0, 1080).
  return Vec2(pixels.x, screenSize_.y - pixels.y) / scaleFactor_;
}

Vec2 Canvas::CanvasToScreen(Vec2 units) const {
  const Vec2 p = units * scaleFactor_;
  return Vec2(p.x, screenSize_.y - p.y);
}

Vec4 Canvas::ViewportOf(const UiRect& canvasRect) const {
  const Vec2 size = rect_->sizeDelta;
  return Vec4(canvasRect.min / size, canvasRect.size / size);
}

}  // namespace platform
