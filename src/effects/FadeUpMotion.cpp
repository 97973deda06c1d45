/*
 * Provides the fade-and-rise as static functions that keep no state: the caller owns the two tween
 * handles and the initial position. That position should be taken with LocalPosition before the
 * first Play, then handed to Reset.
 */
#include "effects/FadeUpMotion.hpp"

#include "effects/CanvasFade.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/RectTransform.hpp"

namespace effects {

void FadeUpMotion::Play(platform::Component& owner, platform::CanvasGroup& can, platform::RectTransform& rect,
                        int loops, platform::Tween& fade, platform::Tween& rise) {
  platform::RectTransform* r = &rect;
  fade = FadeCanvasGroup(owner, can, 1, mc_Seconds).SetLoops(loops);
  // mc_RiseY is an end height, not a distance: from y = 40 the label climbs 150 to reach 190.
  rise = platform::Tweens::Of(owner.world())
             .To<float>(
                 owner, rect.gameObject(), [r] { return r->localPosition().y; },
                 [r](float y) { r->SetLocalPosition(platform::Vec2(r->localPosition().x, y)); }, mc_RiseY,
                 mc_Seconds)
             .SetLoops(loops);
}

void FadeUpMotion::Reset(platform::CanvasGroup& can, platform::RectTransform& rect, platform::Vec3 initPos,
                         platform::Tween& fade, platform::Tween& rise) {
  // Stopped before the restore, or a running tween could move the label again.
  fade.Kill();
  rise.Kill();
  rect.SetLocalPosition(platform::Vec2(initPos));
  platform::Transform& t = rect.transform();
  t.SetLocalPosition(platform::Vec3(t.localPosition().x, t.localPosition().y, initPos.z));
  can.alpha = 0;
}

// Takes x and y from the rect and z from the transform, matching the two writes in Reset.
platform::Vec3 FadeUpMotion::LocalPosition(const platform::RectTransform& rect) {
  return platform::Vec3(rect.localPosition(), rect.transform().localPosition().z);
}

}  // namespace effects
