/*
 * Turns enemies toward a target and does the arithmetic of hits, with results kept inside int's
 * range.
 */
#include "enemies/MonsterRules.hpp"

#include <algorithm>
#include <climits>

#include "platform/core/Random.hpp"
#include "platform/core/Transform.hpp"

namespace enemies {
using platform::Vec3;

void TurnToward(platform::Transform& self, Vec3 target, float factor) {
  const Vec3 own = self.position();
  const Vec3 flat(target.x - own.x, 0, target.z - own.z);
  // A target straight above or below gives no heading, so the rotation stays.
  if (glm::length(flat) <= 0) return;
  const platform::Quat facing = platform::EulerDegrees(0, platform::YawDegrees(flat), 0);
  self.SetRotation(glm::slerp(self.rotation(), facing, factor));
}

bool RollsCritical(platform::Random& random, int luck, int clitMax) {
  // With `luck` 3 and `clitMax` 10 the top is 9, one draw in seven.
  const int top = std::max(clitMax - 1, luck);
  return random.Range(luck, top == INT_MAX ? top : top + 1) == top;
}

int Multiplied(int amount, float factor) {
  // Clamped as a double, which holds INT_MAX exactly; float would round it up.
  const double product = static_cast<double>(static_cast<float>(amount) * factor);
  return static_cast<int>(std::clamp(product, 0.0, static_cast<double>(INT_MAX)));
}

int Saturate(long long value) {
  return static_cast<int>(std::clamp<long long>(value, INT_MIN + 1LL, INT_MAX));
}

}  // namespace enemies
