/*
 * Places a sphere collider in world space from its object's transform.
 */
#include "platform/physics/SphereCollider.hpp"

#include <algorithm>

namespace platform {

Shape SphereCollider::WorldShape() const {
  // With abs, a scale of (-3, 1, 1) triples the radius instead of leaving it unchanged.
  const Vec3 scale = glm::abs(transform().lossyScale());
  return Sphere{transform().TransformPoint(center), radius * std::max({scale.x, scale.y, scale.z})};
}

}  // namespace platform
