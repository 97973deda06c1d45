#pragma once

namespace platform {

// What a tween animates, with its type erased: reads its start value once, then applies eased
// progress (0 = start, 1 = target; may leave 0..1 for overshooting curves).
class TweenTarget {
 public:
  virtual ~TweenTarget() = default;
  virtual void CaptureStart() = 0;
  virtual void Apply(float progress) = 0;
};

}  // namespace platform
