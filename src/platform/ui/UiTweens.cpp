/*
 * Each helper hands the world's tween engine a getter, a setter, a target and a duration, and the
 * engine drives that one property. The lambdas hold the element by reference, so they rely on the
 * tween being dropped with its element; that is why the element is passed beside the owner.
 */
#include "platform/ui/UiTweens.hpp"

#include "platform/core/World.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/RectTransform.hpp"

namespace platform {

Tween UiTweens::Fade(Component& owner, CanvasGroup& group, float alpha, float duration) {
  return Tweens::Of(owner.world())
      .To<float>(
          owner, group, [&group] { return group.alpha; }, [&group](float a) { group.alpha = a; }, alpha,
          duration);
}

Tween UiTweens::Fade(Component& owner, Graphic& graphic, float alpha, float duration) {
  return Tweens::Of(owner.world())
      .To<float>(
          owner, graphic, [&graphic] { return graphic.color.a; },
          [&graphic](float a) { graphic.SetAlpha(a); }, alpha, duration);
}

Tween UiTweens::AnchorMove(Component& owner, RectTransform& rect, Vec2 target, float duration) {
  return Tweens::Of(owner.world())
      .To<Vec2>(
          owner, rect, [&rect] { return rect.anchoredPosition; },
          [&rect](Vec2 p) { rect.anchoredPosition = p; }, target, duration);
}

// Writes y alone, so x can be changed by other code meanwhile; AnchorMove rewrites both.
Tween UiTweens::AnchorMoveY(Component& owner, RectTransform& rect, float y, float duration) {
  return Tweens::Of(owner.world())
      .To<float>(
          owner, rect, [&rect] { return rect.anchoredPosition.y; },
          [&rect](float v) { rect.anchoredPosition.y = v; }, y, duration);
}

}  // namespace platform
