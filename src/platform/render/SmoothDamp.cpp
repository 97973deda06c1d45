#include "platform/render/SmoothDamp.hpp"

#include <algorithm>

namespace platform {
namespace {

constexpr float kMinSmoothTime = 1e-4f;

// The decay of a critically damped spring over x = omega * dt, as a cheap rational fit of exp(-x).
float Decay(float x) {
  return 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
}

}  // namespace

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
  smoothTime = std::max(kMinSmoothTime, smoothTime);
  if (deltaTime <= 0) return current;
  const float omega = 2 / smoothTime;
  const float decay = Decay(omega * deltaTime);
  Vec3 change = current - target;
  const float maxChange = maxSpeed * smoothTime;
  const float length = glm::length(change);
  if (length > maxChange) change *= maxChange / length;
  const Vec3 limitedTarget = current - change;
  const Vec3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  Vec3 output = limitedTarget + (change + temp) * decay;
  // Never step past the target: the spring is critically damped, rounding must not make it ring.
  if (glm::dot(target - current, output - target) > 0) {
    output = target;
    velocity = Vec3(0);
  }
  return output;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
  Vec3 v(velocity, 0, 0);
  const float out = SmoothDamp(Vec3(current, 0, 0), Vec3(target, 0, 0), v, smoothTime, deltaTime, maxSpeed).x;
  velocity = v.x;
  return out;
}

}  // namespace platform
