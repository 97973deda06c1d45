/*
 * Builds the world box from the local centre and size, taking each axis's direction and scale from
 * a column of the world matrix.
 */
#include "platform/physics/BoxCollider.hpp"

namespace platform {

Shape BoxCollider::WorldShape() const {
  const Mat4& toWorld = transform().LocalToWorld();
  const glm::mat3 linear(toWorld);
  Obb box;
  box.center = Vec3(toWorld * Vec4(center, 1));
  for (int i = 0; i < 3; ++i) {
    const float scale = glm::length(linear[i]);
    // An axis scaled to nothing becomes a zero vector, avoiding a division by zero.
    box.axes[i] = scale > 0 ? linear[i] / scale : Vec3(0);
    box.halfExtents[i] = 0.5f * size[i] * scale;
  }
  return box;
}

}  // namespace platform
