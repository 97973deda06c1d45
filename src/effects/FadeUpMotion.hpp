#pragma once
#include "platform/core/Math.hpp"
#include "platform/tween/Tween.hpp"

namespace platform {
class CanvasGroup;
class Component;
class RectTransform;
}  // namespace platform

namespace effects {

// The fade-and-rise shared by the floating labels: the label fades in while its local y rises
// to mc_RiseY, both in one second; `loops` plays (TweenDesc::kEndless to repeat for ever).
class FadeUpMotion {
 public:
  static constexpr float mc_RiseY = 190;
  static constexpr float mc_Seconds = 1;

  static void Play(platform::Component& owner, platform::CanvasGroup& can, platform::RectTransform& rect,
                   int loops, platform::Tween& fade, platform::Tween& rise);
  // Stops both tweens and puts the label back where it was created, transparent.
  static void Reset(platform::CanvasGroup& can, platform::RectTransform& rect, platform::Vec3 initPos,
                    platform::Tween& fade, platform::Tween& rise);
  static platform::Vec3 LocalPosition(const platform::RectTransform& rect);
};

}  // namespace effects
