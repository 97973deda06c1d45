#pragma once
#include "platform/core/Math.hpp"
#include "platform/tween/Tween.hpp"

namespace platform {

class CanvasGroup;
class Component;
class Graphic;
class RectTransform;

// UI conveniences on the tween engine. Each tween belongs to `owner` and animates the element
// named; it is dropped when either is removed.
class UiTweens {
 public:
  // Fades a canvas group's opacity, or one image's or text's alpha, to `alpha`.
  static Tween Fade(Component& owner, CanvasGroup& group, float alpha, float duration);
  static Tween Fade(Component& owner, Graphic& graphic, float alpha, float duration);
  // Moves the anchored position, whole or along y only.
  static Tween AnchorMove(Component& owner, RectTransform& rect, Vec2 target, float duration);
  static Tween AnchorMoveY(Component& owner, RectTransform& rect, float y, float duration);
};

}  // namespace platform
