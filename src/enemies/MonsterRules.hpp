#pragma once
#include "platform/core/Math.hpp"

namespace platform {
class Random;
class Transform;
}  // namespace platform

// The rules the ordinary monsters and the bosses share: how they turn to the hero and how a sword
// hit on them is rolled and scaled.
namespace enemies {

inline constexpr float kChaseTurn = 0.1f;  // share of the remaining turn per physics step, walking
inline constexpr float kAimTurn = 0.3f;    // the same while aiming an attack
inline constexpr float kCriticalFactor = 3.0f;
inline constexpr int kNormalKind = 0;  // floating-text kinds
inline constexpr int kCriticalKind = 1;

// Turns `self` about the vertical axis toward `target` by `factor` of the remaining angle.
void TurnToward(platform::Transform& self, platform::Vec3 target, float factor);

// The hero's critical roll: `luck` .. `clitMax` − 1, both ends included; the top is the critical,
// one in (`clitMax` − `luck`). A luck at or above the bound always hits the top.
bool RollsCritical(platform::Random& random, int luck, int clitMax);

// trunc(amount × factor), the product in single precision as the stat formulas are; never below 0.
int Multiplied(int amount, float factor);

// `value` clamped into int, never the most negative one (so it can still be negated).
int Saturate(long long value);

}  // namespace enemies
