#include "platform/render/FrameLimiter.hpp"

#include <algorithm>

namespace platform {

void FrameLimiter::SetTargetFrameRate(int framesPerSecond) {
  framesPerSecond_ = std::max(framesPerSecond, 0);
  started_ = false;
}

double FrameLimiter::FramePeriod() const {
  return framesPerSecond_ > 0 ? 1.0 / framesPerSecond_ : 0.0;
}

double FrameLimiter::WaitSeconds(double now) {
  const double period = FramePeriod();
  if (period <= 0) return 0;
  if (started_ && now < next_) {
    const double wait = next_ - now;
    next_ += period;
    return wait;
  }
  // The first frame, or one that missed its deadline: the next starts at once.
  started_ = true;
  next_ = now + period;
  return 0;
}

}  // namespace platform
