/*
 * Moves an upright capsule in short sub-steps and pushes it out of solids after each one. Move
 * works on capsule_, a copy, against solids gathered once: it lifts a grounded mover by the step
 * height, goes sideways, then comes down, and only at the end shifts the transform by the net
 * travel. Resolve has each contact judged a support or a block and records it in flags_ and
 * grounded_, which SimpleMove and the next Move read.
 */
#include "platform/physics/CharacterController.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Clock.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace platform {
namespace {

// Leaving one solid can push the capsule into another, so the contacts are gone through again, up
// to this many times.
constexpr int kResolvePasses = 4;
// Sub-steps no longer than half the radius cannot carry the capsule's axis into a wall, however
// thin, so it is always pushed back out on the side it came from.
constexpr float kSubStepPerRadius = 0.5f;
constexpr float kCeilingNormalY = -0.5f;
constexpr float kEdgeTolerance = 1e-3f;  // units; a ledge exactly at the step height is climbed

Capsule Shifted(Capsule capsule, Vec3 offset) {
  capsule.a += offset;
  capsule.b += offset;
  return capsule;
}

}  // namespace

void CharacterController::OnEnable() {
  Collider::OnEnable();
  physics().interpolation().Add(transform(), interpolationSlot_);
  grounded_ = false;
  fallSpeed_ = 0;
}

void CharacterController::OnDisable() {
  physics().interpolation().Remove(interpolationSlot_);
  Collider::OnDisable();
}

void CharacterController::Teleport(Vec3 position) {
  const bool wasEnabled = enabled();
  // Switching off removes the interpolation entry and restores its step pose; switching on adds a
  // new one that starts at the new place. A mover that was already off stays off.
  SetEnabled(false);
  transform().SetPosition(position);
  SetEnabled(wasEnabled);
}

// The segment stays vertical in the world however the object is turned; the rotation only swings
// the centre offset.
Capsule CharacterController::CapsuleAt(Vec3 position) const {
  const Vec3 scale = glm::abs(transform().lossyScale());
  const float worldRadius = radius * std::max(scale.x, scale.z);
  const float halfSegment = std::max(0.0f, 0.5f * height * scale.y - worldRadius);
  const Vec3 mid = position + transform().rotation() * (center * scale);
  return Capsule{mid - Vec3(0, halfSegment, 0), mid + Vec3(0, halfSegment, 0), worldRadius};
}

CollisionFlags CharacterController::Move(Vec3 displacement) {
  if (!isActiveAndEnabled()) return kCollisionNone;
  const bool wasGrounded = grounded_;
  capsule_ = CapsuleAt(transform().position());
  const Vec3 start = capsule_.a;
  // The list serves the whole move, so the reach covers the displacement, the lift and the snap
  // down as well as the skin.
  GatherSolids(glm::length(displacement) + 2 * stepOffset + skinWidth);
  // Airborne or rising movers get no lift, so a jump does not climb ledges this way.
  const float lift = wasGrounded && displacement.y <= 0 ? stepOffset : 0.0f;
  Travel(Vec3(0, lift, 0));
  // Reset after the lift, so a ceiling met only while lifting is not reported.
  flags_ = kCollisionNone;
  grounded_ = false;
  Travel(Vec3(displacement.x, 0, displacement.z));
  // With y = -0.1 and a lift of 0.3 this is -0.4; Descend then goes down 0.4 plus a snap of 0.3,
  // ending at most 0.4 below the start.
  const float rise = displacement.y - lift;
  if (rise > 0)
    Travel(Vec3(0, rise, 0));
  else
    Descend(-rise, lift);
  transform().Translate(capsule_.a - start);
  return collisionFlags();
}

bool CharacterController::SimpleMove(Vec3 velocity) {
  if (!isActiveAndEnabled()) return false;
  const float dt = time().DeltaTime();
  fallSpeed_ += gravity * dt;
  Move(Vec3(velocity.x * dt, fallSpeed_ * dt, velocity.z * dt));
  if (grounded_ || (flags_ & kCollisionAbove)) fallSpeed_ = 0;
  return grounded_;
}

void CharacterController::GatherSolids(float reach) {
  solids_.clear();
  solidBounds_.clear();
  physics().CollectSolids(BoundsOf(capsule_).Expanded(reach), gameObject(), solids_);
  for (const Shape& solid : solids_) solidBounds_.push_back(BoundsOf(solid));
}

// A radius of 0.5 allows 0.25 per sub-step, so 1 unit takes four. There is at least one, so
// contacts are resolved even without travel.
int CharacterController::SubSteps(float distance) const {
  const float longest = std::max(1e-4f, kSubStepPerRadius * capsule_.radius);
  return std::max(1, static_cast<int>(std::ceil(distance / longest)));
}

void CharacterController::Travel(Vec3 delta) {
  const int steps = SubSteps(glm::length(delta));
  for (int i = 0; i < steps; ++i) {
    capsule_ = Shifted(capsule_, delta / static_cast<float>(steps));
    // No edge lies below minus infinity, so during this travel edges only block.
    Resolve(-std::numeric_limits<float>::infinity());
  }
}

// Goes down `distance`, and `snap` further to stay on ground that falls away (a ramp, a step
// down); stops when a support holds it and gives the snap back if none was met.
void CharacterController::Descend(float distance, float snap) {
  const float total = distance + snap;
  // Taken while still lifted: from a floor at 0 with a lift of 0.3, edges up to 0.3 can hold the
  // capsule, and higher ones block it.
  const float feet = std::min(capsule_.a.y, capsule_.b.y) - capsule_.radius + kEdgeTolerance;
  const int steps = SubSteps(total);
  for (int i = 0; i < steps; ++i) {
    capsule_ = Shifted(capsule_, Vec3(0, -total / static_cast<float>(steps), 0));
    if (Resolve(feet)) return;
  }
  // Ground touched within the skin sets grounded_ without a push, and then the snap is kept.
  if (!grounded_) capsule_ = Shifted(capsule_, Vec3(0, snap, 0));
}

bool CharacterController::Resolve(float edgeSupportBelow) {
  bool supported = false;
  for (int pass = 0; pass < kResolvePasses; ++pass) {
    bool pushed = false;
    const Aabb reach = BoundsOf(capsule_).Expanded(skinWidth);
    for (size_t i = 0; i < solids_.size(); ++i) {
      if (!solidBounds_[i].Overlaps(reach)) continue;
      const Penetration contact = PenetrationOf(capsule_, solids_[i]);
      if (contact.depth <= -skinWidth) continue;
      const ContactRole role = RoleOf(contact, MinGroundNormalY(), edgeSupportBelow);
      Touch(contact, role);
      // Between minus the skin width and 0 the solid counts as touched but does not move the
      // capsule.
      if (contact.depth <= 0) continue;
      capsule_ = Shifted(capsule_, ContactPush(contact, role));
      pushed = true;
      supported = supported || role == ContactRole::kSupport;
    }
    if (!pushed) break;
  }
  return supported;
}

void CharacterController::Touch(const Penetration& contact, ContactRole role) {
  if (role == ContactRole::kSupport) {
    grounded_ = true;
    flags_ |= kCollisionBelow;
  } else if (contact.normal.y <= kCeilingNormalY) {
    flags_ |= kCollisionAbove;
  } else {
    flags_ |= kCollisionSides;
  }
}

float CharacterController::MinGroundNormalY() const {
  // 45 degrees gives about 0.71; the floor of 0.05 keeps vertical walls from counting as ground at
  // limits of 90 or more.
  return std::max(0.05f, std::cos(slopeLimit * kDeg2Rad));
}

}  // namespace platform
