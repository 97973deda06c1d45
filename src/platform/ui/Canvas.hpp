#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace platform {

class RectTransform;
struct UiRect;

// A screen-space UI root. Its object's RectTransform is sized to the screen in reference units;
// children draw in hierarchy order (later siblings on top), canvases by sortingOrder.
class Canvas : public Component {
 public:
  static constexpr Vec2 kReferenceResolution{1920, 1080};
  enum class ScaleMode {
    kExpand,  // the whole reference rectangle fits on screen; the longer side gets extra room
    kMatch,   // blends between matching width (0) and height (1) by matchWidthOrHeight
  };
  ScaleMode scaleMode = ScaleMode::kExpand;
  float matchWidthOrHeight = 0.5f;
  int sortingOrder = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Window pixels per reference unit.
  float scaleFactor() const { return scaleFactor_; }
  Vec2 screenSize() const { return screenSize_; }
  // Called by the UI system when the window size changes; headless canvases keep 1920 × 1080.
  void SetScreenSize(Vec2 pixels);
  RectTransform& rectTransform() const { return *rect_; }

  // Window pixels (origin top left) to canvas units (origin bottom left, y up), and back.
  Vec2 ScreenToCanvas(Vec2 pixels) const;
  Vec2 CanvasToScreen(Vec2 units) const;
  // A canvas rectangle as a camera viewport: x, y, width, height in fractions of the screen,
  // origin bottom left, so a camera can draw exactly under a UI element at any aspect.
  Vec4 ViewportOf(const UiRect& canvasRect) const;

  // The scale factor for a screen size under a scale mode (a pure rule, tested by table).
  static float ScaleFor(Vec2 screen, ScaleMode mode, float match);

 private:
  RectTransform* rect_ = nullptr;
  Vec2 screenSize_ = kReferenceResolution;
  float scaleFactor_ = 1;
};

}  // namespace platform
