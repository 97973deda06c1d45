#pragma once

namespace platform {

// Easing curves: progress 0..1 in, eased progress out (0 at 0, 1 at 1; kOutBack overshoots).
enum class Ease { kLinear, kInQuad, kOutQuad, kInOutQuad, kInOutSine, kOutBack };

float ApplyEase(Ease ease, float t);

}  // namespace platform
