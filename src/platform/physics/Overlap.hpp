#pragma once
#include "platform/physics/Shape.hpp"

namespace platform {

// True when the shapes share interior points; shapes that only touch do not overlap.
bool Overlaps(const Shape& a, const Shape& b);

// How deep a capsule sits in a solid: depth > 0 when they overlap, otherwise minus the gap.
// `normal` is the unit direction that moves the capsule out of the solid; `point` is the solid's
// surface point nearest the capsule's axis; `edge` is set when that is on an edge or a corner of a
// box rather than on a face.
struct Penetration {
  float depth = 0;
  Vec3 normal{0, 1, 0};
  Vec3 point{0};
  bool edge = false;
};
Penetration PenetrationOf(const Capsule& mover, const Shape& solid);

// How the mover meets a contact.
enum class ContactRole { kSupport, kBlock };

// Whether a contact holds the mover up. Walkable faces (normal.y at least `minGroundNormalY`)
// always do; edges and corners only when they lie no higher than `edgeSupportBelow` (the feet of a
// mover coming down onto them), so a ledge can be stood on but never lifts a mover walking into it.
ContactRole RoleOf(const Penetration& contact, float minGroundNormalY, float edgeSupportBelow);

// The mover's answer to one contact: straight up off a support, so standing on a ramp never
// slides; sideways against steep faces and edges, so they cannot be climbed; along the normal
// against walls and ceilings.
Vec3 ContactPush(const Penetration& contact, ContactRole role);

}  // namespace platform
