#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/ui/RectTransform.hpp"

namespace platform {

class UiMesh;
class UiSystem;

using Color = Vec4;

// What a graphic needs to draw itself: where (window pixels, origin bottom left), how opaque its
// canvas groups make it, and where the quads go.
struct UiDrawContext {
  UiMesh& mesh;
  UiSystem& ui;
  UiRect pixelRect;  // the element's rectangle in window pixels
  float pixelsPerUnit = 1;
  float alpha = 1;
};

// Base of everything drawn on a canvas. The drawn colour is color × tint × the canvas groups'
// alpha; tint belongs to the button driving this graphic, so game code may set color freely.
class Graphic : public Component {
 public:
  Color color{1};
  bool raycastTarget = true;
  // A raycast target takes pointers only while its drawn opacity (colour × canvas groups) is at
  // least this: a fade set to 0.05 stops taking them once it has all but cleared. 0 by default.
  float alphaHitTestMinimumThreshold = 0;

  void Awake() override;
  // Usable before Awake too (scene builders); the graphic adds one at Awake when there is none.
  RectTransform& rectTransform() const;
  Color tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }
  void SetAlpha(float a) { color.a = a; }
  Color DrawColor(float groupAlpha) const { return color * tint_ * Color(1, 1, 1, groupAlpha); }

  virtual void Draw(const UiDrawContext& context) = 0;

 private:
  mutable RectTransform* rect_ = nullptr;
  Color tint_{1};
};

}  // namespace platform
