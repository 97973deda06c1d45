#pragma once
#include <array>

#include "platform/core/Math.hpp"

namespace platform {

// The six planes of a view volume, normals pointing inwards, from a view-projection matrix with
// clip depth -1..1.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);

  bool ContainsPoint(Vec3 point) const { return IntersectsSphere(point, 0); }
  // True when the sphere may be visible (conservative near the corners).
  bool IntersectsSphere(Vec3 center, float radius) const;
  // True when the sphere, moved anywhere along `sweep`, may touch the volume (a shadow caster's
  // path of light).
  bool IntersectsSweptSphere(Vec3 center, float radius, Vec3 sweep) const;

 private:
  std::array<Vec4, 6> planes_;
};

}  // namespace platform
