/*
 * Maps linear progress to eased progress with stateless formulas; input is not clamped, so callers
 * keep it within 0..1.
 */
#include "platform/tween/Ease.hpp"

#include <cmath>

#include "platform/core/Math.hpp"

namespace platform {

namespace {
// The usual overshoot of a back curve: about 10 % past the end.
constexpr float kBackOvershoot = 1.70158f;

// At 0.5, u is -0.5 and the result about 1.088, already past the end before settling at 1.
float OutBack(float t) {
  const float u = t - 1;
  return 1 + u * u * ((kBackOvershoot + 1) * u + kBackOvershoot);
}

// Both halves give 0.5 at the midpoint, so the curve has no jump.
float InOutQuad(float t) {
  if (t < 0.5f) return 2 * t * t;
  const float u = 1 - t;
  return 1 - 2 * u * u;
}
}  // namespace

float ApplyEase(Ease ease, float t) {
  switch (ease) {
    case Ease::kLinear:
      return t;
    case Ease::kInQuad:
      return t * t;
    case Ease::kOutQuad:
      return t * (2 - t);
    case Ease::kInOutQuad:
      return InOutQuad(t);
    case Ease::kInOutSine:
      return 0.5f - 0.5f * std::cos(kPi * t);
    case Ease::kOutBack:
      return OutBack(t);
  }
  return t;
}

}  // namespace platform
