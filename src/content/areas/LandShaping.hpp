#pragma once
#include <algorithm>
#include <cstdint>

#include "platform/core/Math.hpp"

// The small sums every area's layout is shaped with.
namespace content {

// Metres from p to the segment a–b.
inline float SegmentDistance(platform::Vec2 p, platform::Vec2 a, platform::Vec2 b) {
  const platform::Vec2 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + ab * t));
}

// A repeatable 0..1 for a grid cell and a purpose (salt): the same layout on every start.
inline float Hash(int x, int z, int salt) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(z) * 668265263u +
               static_cast<uint32_t>(salt) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Placed, turned (degrees) and stretched, as a part is appended to a merged mesh.
inline platform::Mat4 Place(platform::Vec3 position, platform::Vec3 euler = platform::Vec3(0),
                            platform::Vec3 scale = platform::Vec3(1)) {
  return glm::translate(platform::Mat4(1), position) * glm::mat4_cast(platform::EulerDegrees(euler)) *
         glm::scale(platform::Mat4(1), scale);
}

}  // namespace content
