/*
 * Builds the world capsule from the transform, reducing the full height to a segment between the
 * cap centres.
 */
#include "platform/physics/CapsuleCollider.hpp"

#include <algorithm>

namespace platform {

Shape CapsuleCollider::WorldShape() const {
  const Vec3 scale = glm::abs(transform().lossyScale());
  const float worldRadius = radius * std::max(scale.x, scale.z);
  // Height 2 and radius 0.5 leave 0.5; a height below the diameter gives a sphere.
  const float halfSegment = std::max(0.0f, 0.5f * height * scale.y - worldRadius);
  const Vec3 mid = transform().TransformPoint(center);
  const Vec3 up = transform().up();
  return Capsule{mid - up * halfSegment, mid + up * halfSegment, worldRadius};
}

}  // namespace platform
