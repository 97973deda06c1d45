/*
 * Rejects a sphere once it lies wholly behind one plane; the constructor scales the planes so
 * distances compare with a radius.
 */
#include "platform/render/Frustum.hpp"

#include <algorithm>

namespace platform {

Frustum::Frustum(const Mat4& m) {
  const Vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const Vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const Vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const Vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
  // Inside means -w <= x <= w, so row3 + row0 keeps x + w >= 0.
  planes_ = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
  for (Vec4& p : planes_) p /= glm::length(Vec3(p));
}

bool Frustum::IntersectsSphere(Vec3 center, float radius) const {
  for (const Vec4& p : planes_)
    if (glm::dot(Vec3(p), center) + p.w < -radius) return false;
  return true;
}

bool Frustum::IntersectsSweptSphere(Vec3 center, float radius, Vec3 sweep) const {
  for (const Vec4& p : planes_) {
    const float start = glm::dot(Vec3(p), center) + p.w;
    // Distance changes linearly along the sweep, so the larger end decides: start -5, gain 6,
    // radius 1 gives 1, kept.
    if (std::max(start, start + glm::dot(Vec3(p), sweep)) < -radius) return false;
  }
  return true;
}

}  // namespace platform
