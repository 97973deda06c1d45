#pragma once
#include "platform/tween/Tween.hpp"

namespace platform {
class CanvasGroup;
class Component;
}  // namespace platform

namespace effects {

// Tweens a canvas group's opacity to `alpha` over `seconds`; the tween belongs to `owner` and
// dies with the group's object.
platform::Tween FadeCanvasGroup(platform::Component& owner, platform::CanvasGroup& group, float alpha,
                                float seconds);

}  // namespace effects
