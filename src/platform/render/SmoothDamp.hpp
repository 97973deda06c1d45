#pragma once
#include <limits>

#include "platform/core/Math.hpp"

namespace platform {

// Critically damped approach of `target` (a spring that never overshoots): reaches it in about
// `smoothTime` seconds. `velocity` is the caller's state between calls (start it at 0). `maxSpeed`
// caps the speed in units per second. Returns the new value after `deltaTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = std::numeric_limits<float>::infinity());

}  // namespace platform
