/*
 * Computes the axis-aligned box around a shape, choosing the formula by the type the variant
 * holds.
 */
#include "platform/physics/Shape.hpp"

namespace platform {
namespace {

// Each world axis sums what the three box axes contribute: a unit half-extent cube turned 45
// degrees about y reaches 1.414 along x.
Aabb BoundsOfShape(const Obb& box) {
  const Vec3 reach = glm::abs(box.axes[0]) * box.halfExtents.x + glm::abs(box.axes[1]) * box.halfExtents.y +
                     glm::abs(box.axes[2]) * box.halfExtents.z;
  return Aabb{box.center - reach, box.center + reach};
}

Aabb BoundsOfShape(const Sphere& sphere) {
  return Aabb{sphere.center - Vec3(sphere.radius), sphere.center + Vec3(sphere.radius)};
}

Aabb BoundsOfShape(const Capsule& capsule) {
  return Aabb{glm::min(capsule.a, capsule.b) - Vec3(capsule.radius),
              glm::max(capsule.a, capsule.b) + Vec3(capsule.radius)};
}

}  // namespace

Aabb BoundsOf(const Shape& shape) {
  return std::visit([](const auto& s) { return BoundsOfShape(s); }, shape);
}

}  // namespace platform
