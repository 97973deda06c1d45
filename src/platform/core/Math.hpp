#pragma once
// The engine's vector maths: glm, with the short names the rest of the code uses.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace platform {
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

// Rotation from Euler angles in degrees, applied Z, then X, then Y (yaw last), the usual
// convention for a Y-up world where a character's heading is its yaw.
inline Quat EulerDegrees(float x, float y, float z) {
  return glm::angleAxis(y * kDeg2Rad, Vec3(0, 1, 0)) * glm::angleAxis(x * kDeg2Rad, Vec3(1, 0, 0)) *
         glm::angleAxis(z * kDeg2Rad, Vec3(0, 0, 1));
}
inline Quat EulerDegrees(Vec3 e) {
  return EulerDegrees(e.x, e.y, e.z);
}

// Yaw in degrees of a direction on the ground plane; 0 faces +Z, 90 faces +X.
inline float YawDegrees(Vec3 dir) {
  return std::atan2(dir.x, dir.z) * kRad2Deg;
}

inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
}  // namespace platform
