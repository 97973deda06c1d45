#include "platform/core/Clock.hpp"

#include <algorithm>

namespace platform {

int Clock::BeginFrame(float realSeconds) {
  realSeconds = std::max(realSeconds, 0.0f);
  unscaledDeltaTime_ = realSeconds;
  deltaTime_ = std::min(realSeconds, kMaxCatchUp) * timeScale_;
  realTime_ += realSeconds;
  time_ += deltaTime_;
  ++frameCount_;
  accumulator_ += deltaTime_;
  // Tiny tolerance so a frame of exactly one step length always runs exactly one step.
  int steps = 0;
  while (accumulator_ + 1e-9 >= kFixedStep) {
    accumulator_ -= kFixedStep;
    ++steps;
  }
  return steps;
}

void Clock::BeginFixedStep() {
  fixedTime_ += kFixedStep;
  inFixedStep_ = true;
}

void Clock::EndFixedStep() {
  inFixedStep_ = false;
}

void Clock::ResetForScene() {
  accumulator_ = 0;
  time_ = 0;
  fixedTime_ = 0;
  deltaTime_ = 0;
}

}  // namespace platform
