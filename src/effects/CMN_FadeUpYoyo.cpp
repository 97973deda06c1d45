/*
 * Plays the inherited fade-and-rise endlessly; the base's OnDisable stops it.
 */
#include "effects/CMN_FadeUpYoyo.hpp"

#include "platform/tween/TweenDesc.hpp"

namespace effects {

void CMN_FadeUpYoyo::OnEnable() {
  PlayFadeUp(platform::TweenDesc::kEndless);
}

}  // namespace effects
