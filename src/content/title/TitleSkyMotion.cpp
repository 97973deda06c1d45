/*
 * Moves the title backdrop each frame: it advances a yaw and a bob phase by the frame time, then
 * shifts each cloud, skipping the pivot or the island when unset.
 */
#include "content/title/TitleSkyMotion.hpp"

#include <cmath>

#include "platform/core/World.hpp"

namespace content {

void TitleSkyMotion::Update() {
  const float dt = time().DeltaTime();
  yaw_ = std::fmod(yaw_ + orbitDegreesPerSecond * dt, 360.0f);
  if (orbitPivot) orbitPivot->SetLocalEulerAngles(platform::Vec3(0, yaw_, 0));
  phase_ = std::fmod(phase_ + dt / bobSecondsPerCycle, 1.0f);
  if (island) {
    platform::Vec3 p = island->localPosition();
    p.y = bobHeight * std::sin(phase_ * 2 * platform::kPi);
    island->SetLocalPosition(p);
  }
  for (platform::Transform* cloud : clouds) {
    platform::Vec3 p = cloud->localPosition();
    // Farther clouds (lower ones) seem slower: a cheap parallax.
    p.x += cloudSpeed * dt * (1.0f + 0.02f * p.y);
    // Subtracting the whole span keeps the overshoot: 90.5 becomes -89.5, so clouds of one height
    // keep their spacing.
    if (p.x > cloudWrap) p.x -= 2 * cloudWrap;
    cloud->SetLocalPosition(p);
  }
}

}  // namespace content
