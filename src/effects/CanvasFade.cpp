/*
 * Builds the opacity tween that other effects share, reaching the group's alpha through a getter
 * and a setter.
 */
#include "effects/CanvasFade.hpp"

#include "platform/tween/Tweens.hpp"
#include "platform/ui/CanvasGroup.hpp"

namespace effects {

platform::Tween FadeCanvasGroup(platform::Component& owner, platform::CanvasGroup& group, float alpha,
                                float seconds) {
  // The lambdas outlive this call, so they keep the group's address.
  platform::CanvasGroup* g = &group;
  return platform::Tweens::Of(owner.world())
      .To<float>(
          owner, group.gameObject(), [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, alpha,
          seconds);
}

}  // namespace effects
