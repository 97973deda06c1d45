/*
 * Measures how deep a capsule sits in another shape and turns that contact into a push. A sphere
 * is treated as a capsule of no length, so capsule against box and capsule against capsule cover
 * all solids. Depth is positive in overlap and negative across a gap, and the normal points from
 * the solid towards the mover. Overlaps reuses the same measure, except for two boxes, which get a
 * separating-axis test. RoleOf sorts a contact into support or block, and ContactPush chooses the
 * direction of the shift accordingly.
 */
#include "platform/physics/Overlap.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Squared length below which a segment is treated as a point, which keeps the divisions by a and e
// defined.
constexpr float kTiny = 1e-8f;

Capsule AsCapsule(const Sphere& s) {
  return Capsule{s.center, s.center, s.radius};
}

// A sphere or a capsule, as a capsule.
Capsule RoundShape(const Shape& shape) {
  if (const auto* sphere = std::get_if<Sphere>(&shape)) return AsCapsule(*sphere);
  // A box would throw here, so Overlaps calls this only on a shape it has found not to be one.
  return std::get<Capsule>(shape);
}

struct SegmentPoints {
  Vec3 onFirst;
  Vec3 onSecond;
};

// Closest points of segments p1–q1 and p2–q2: minimise over s, then clamp t and re-solve s.
SegmentPoints ClosestBetweenSegments(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
  const Vec3 d1 = q1 - p1;
  const Vec3 d2 = q2 - p2;
  const Vec3 r = p1 - p2;
  const float a = glm::dot(d1, d1);
  const float e = glm::dot(d2, d2);
  const float f = glm::dot(d2, r);
  if (a < kTiny && e < kTiny) return {p1, p2};
  if (a < kTiny) return {p1, p2 + d2 * std::clamp(f / e, 0.0f, 1.0f)};
  const float c = glm::dot(d1, r);
  if (e < kTiny) return {p1 + d1 * std::clamp(-c / a, 0.0f, 1.0f), p2};
  const float b = glm::dot(d1, d2);
  const float denominator = a * e - b * b;
  // Parallel segments make the denominator vanish; s starts at 0 and t is solved from it.
  float s = denominator > kTiny ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
  float t = (b * s + f) / e;
  if (t < 0) {
    t = 0;
    s = std::clamp(-c / a, 0.0f, 1.0f);
  } else if (t > 1) {
    t = 1;
    s = std::clamp((b - c) / a, 0.0f, 1.0f);
  }
  return {p1 + d1 * s, p2 + d2 * t};
}

// Signed distance from p to the box (negative inside) and the direction out of the box at p.
Penetration BoxDistance(const Obb& box, Vec3 p) {
  // The transpose undoes the rotation only because the axes are perpendicular unit vectors.
  const Vec3 local = glm::transpose(box.axes) * (p - box.center);
  // Positive on an axis where p lies past the face. Half extents of 1 and local (3, 0.5, 0) give
  // (2, -0.5, -1): distance 2 along X, one axis outside, so a face and not an edge.
  const Vec3 beyond = glm::abs(local) - box.halfExtents;
  const Vec3 outside = glm::max(beyond, Vec3(0));
  const float outsideLength = glm::length(outside);
  if (outsideLength > 0) {
    const int axesOutside = (beyond.x > 0) + (beyond.y > 0) + (beyond.z > 0);
    const Vec3 normal = box.axes * (outside * glm::sign(local) / outsideLength);
    return {outsideLength, normal, p - normal * outsideLength, axesOutside > 1};
  }
  // Inside, the value nearest zero marks the closest face: (-0.8, -0.1, -1) picks Y with depth
  // -0.1.
  int axis = 0;
  if (beyond.y > beyond[axis]) axis = 1;
  if (beyond.z > beyond[axis]) axis = 2;
  const float side = local[axis] < 0 ? -1.0f : 1.0f;
  return {beyond[axis], box.axes[axis] * side, p - box.axes[axis] * side * beyond[axis]};
}

// The box's signed distance is convex, so along a segment it has a single minimum.
Penetration CapsuleInBox(const Capsule& capsule, const Obb& box) {
  auto at = [&](float t) { return BoxDistance(box, capsule.a + (capsule.b - capsule.a) * t); };
  Penetration best = at(0);
  if (glm::dot(capsule.b - capsule.a, capsule.b - capsule.a) > kTiny) {
    constexpr float kGolden = 0.618034f;
    constexpr int kNarrowings = 20;  // leaves 1e-4 of the segment's length
    float lo = 0;
    float hi = 1;
    // Golden-section search: each round keeps about 0.618 of the range, on the side of the smaller
    // probe, which is sound because there is a single minimum.
    for (int i = 0; i < kNarrowings; ++i) {
      const float m1 = hi - (hi - lo) * kGolden;
      const float m2 = lo + (hi - lo) * kGolden;
      if (at(m1).depth < at(m2).depth)
        hi = m2;
      else
        lo = m1;
    }
    // The narrowing only approaches the ends, so t = 1 is tried outright, as t = 0 was at the
    // start.
    for (float t : {(lo + hi) * 0.5f, 1.0f})
      if (const Penetration p = at(t); p.depth < best.depth) best = p;
  }
  // The axis distance becomes depth: radius 0.5 with the axis 0.3 from the box overlaps by 0.2.
  return {capsule.radius - best.depth, best.normal, best.point, best.edge};
}

Penetration CapsuleInCapsule(const Capsule& mover, const Capsule& solid) {
  const SegmentPoints closest = ClosestBetweenSegments(mover.a, mover.b, solid.a, solid.b);
  const Vec3 apart = closest.onFirst - closest.onSecond;
  const float distance = glm::length(apart);
  // Axes that meet give no direction, so the push goes upwards.
  const Vec3 normal = distance > 1e-6f ? apart / distance : Vec3(0, 1, 0);
  return {mover.radius + solid.radius - distance, normal, closest.onSecond + normal * solid.radius};
}

// Half the box's extent along the axis, scaled by the axis's length. The centre distance in
// SeparatedAlong scales alike, so cross products need no normalising.
float ProjectedRadius(const Obb& box, Vec3 axis) {
  return box.halfExtents.x * std::abs(glm::dot(box.axes[0], axis)) +
         box.halfExtents.y * std::abs(glm::dot(box.axes[1], axis)) +
         box.halfExtents.z * std::abs(glm::dot(box.axes[2], axis));
}

bool SeparatedAlong(const Obb& a, const Obb& b, Vec3 axis) {
  if (glm::dot(axis, axis) < 1e-6f) return false;  // parallel edges: another axis decides
  const float distance = std::abs(glm::dot(b.center - a.center, axis));
  // Boxes that merely touch count as separated, matching the depth > 0 test for the other shapes.
  return distance >= ProjectedRadius(a, axis) + ProjectedRadius(b, axis);
}

// Tries 15 axes, the three of each box and the nine cross products of their edges; one gap is
// enough to rule out overlap.
bool BoxesOverlap(const Obb& a, const Obb& b) {
  for (int i = 0; i < 3; ++i) {
    if (SeparatedAlong(a, b, a.axes[i]) || SeparatedAlong(a, b, b.axes[i])) return false;
    for (int j = 0; j < 3; ++j)
      if (SeparatedAlong(a, b, glm::cross(a.axes[i], b.axes[j]))) return false;
  }
  return true;
}

Penetration Between(const Capsule& mover, const Obb& solid) {
  return CapsuleInBox(mover, solid);
}
Penetration Between(const Capsule& mover, const Sphere& solid) {
  return CapsuleInCapsule(mover, AsCapsule(solid));
}
Penetration Between(const Capsule& mover, const Capsule& solid) {
  return CapsuleInCapsule(mover, solid);
}

}  // namespace

// Each type a Shape can hold needs its own Between overload, or this does not compile.
Penetration PenetrationOf(const Capsule& mover, const Shape& solid) {
  return std::visit([&](const auto& s) { return Between(mover, s); }, solid);
}

bool Overlaps(const Shape& a, const Shape& b) {
  const auto* boxA = std::get_if<Obb>(&a);
  const auto* boxB = std::get_if<Obb>(&b);
  if (boxA && boxB) return BoxesOverlap(*boxA, *boxB);
  if (boxA) return PenetrationOf(RoundShape(b), a).depth > 0;
  return PenetrationOf(RoundShape(a), b).depth > 0;
}

ContactRole RoleOf(const Penetration& contact, float minGroundNormalY, float edgeSupportBelow) {
  // On an edge the normal changes as the round cap passes over it, so the edge's height decides
  // and not the slope limit.
  if (contact.edge)
    return contact.normal.y > 0 && contact.point.y <= edgeSupportBelow ? ContactRole::kSupport
                                                                       : ContactRole::kBlock;
  return contact.normal.y >= minGroundNormalY ? ContactRole::kSupport : ContactRole::kBlock;
}

Vec3 ContactPush(const Penetration& contact, ContactRole role) {
  constexpr float kFlattestLift = 0.1f;  // bounds the lift off a grazed edge
  const Vec3 n = contact.normal;
  // Straight up, so standing on a slope causes no sideways slide. Depth 0.08 with n.y 0.8 lifts by
  // 0.1, which is 0.08 along the normal.
  if (role == ContactRole::kSupport) return Vec3(0, contact.depth / std::max(n.y, kFlattestLift), 0);
  const Vec3 across(n.x, 0, n.z);
  const float acrossSq = glm::dot(across, across);
  // A slope too steep to stand on pushes level, so it cannot be climbed. For n = (0.8, 0.6, 0) and
  // depth 0.08 the push is 0.1 along X, again 0.08 along the normal.
  if (n.y > 1e-3f && acrossSq > 1e-6f) return across * (contact.depth / acrossSq);
  return n * contact.depth;
}

}  // namespace platform
