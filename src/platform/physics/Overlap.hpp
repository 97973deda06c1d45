#pragma once
#include "platform/physics/Shape.hpp"

namespace platform {

// True when the shapes share interior points; shapes that only touch do not overlap.
bool Overlaps(const Shape& a, const Shape& b);

// How deep a capsule sits in a solid: depth > 0 when they overlap, otherwise minus the gap.
// `normal` is the unit direction that moves the capsule out of the solid.
struct Penetration {
  float depth = 0;
  Vec3 normal{0, 1, 0};
};
Penetration PenetrationOf(const Capsule& mover, const Shape& solid);

// The mover's answer to one contact: straight up on walkable ground (normal.y at least
// `minGroundNormalY`), so standing on a ramp never slides; sideways against steeper slopes, so they
// cannot be climbed; along the normal against walls and ceilings.
Vec3 ContactPush(const Penetration& contact, float minGroundNormalY);

}  // namespace platform
