#pragma once
#include <vector>

#include "platform/physics/Collider.hpp"
#include "platform/physics/Overlap.hpp"

namespace platform {

enum CollisionFlags : unsigned {
  kCollisionNone = 0,
  kCollisionSides = 1,
  kCollisionAbove = 2,
  kCollisionBelow = 4,
};

// An upright capsule that moves with collision against the solid volumes of other objects. It is
// also a solid volume of its object for trigger contacts. While disabled it does not move, so the
// object can be teleported by setting its position.
class CharacterController final : public Collider {
 public:
  float radius = 0.5f;       // units
  float height = 2.0f;       // units, end caps included
  float stepOffset = 0.3f;   // highest ledge climbed, units
  float slopeLimit = 45.0f;  // steepest walkable ground, degrees
  float skinWidth = 0.08f;   // contacts this close count as touching, units
  float gravity = -9.81f;    // units/s², used by SimpleMove

  // Moves by `displacement` (units), sliding along solids and climbing ledges up to stepOffset.
  CollisionFlags Move(Vec3 displacement);
  // Moves by a horizontal velocity (units/s; y is ignored) for one DeltaTime, with gravity.
  // Returns isGrounded().
  bool SimpleMove(Vec3 velocity);
  // Puts the mover's object at `position` at once, as gates and the return orb do: switched off
  // around the move, so nothing is swept on the way and nothing is drawn between there and here.
  void Teleport(Vec3 position);
  // Whether the last move touched walkable ground.
  bool isGrounded() const { return grounded_; }
  CollisionFlags collisionFlags() const { return static_cast<CollisionFlags>(flags_); }

  Shape WorldShape() const override { return CapsuleAt(transform().position()); }
  bool IsTriggerVolume() const override { return false; }
  // A live mover is drawn between its last two physics steps (BodyInterpolation).
  void OnEnable() override;
  void OnDisable() override;

 private:
  Capsule CapsuleAt(Vec3 position) const;
  void GatherSolids(float reach);
  int SubSteps(float distance) const;
  void Travel(Vec3 delta);
  void Descend(float distance, float snap);
  // Pushes the capsule out of the solids; true when a support pushed it up.
  bool Resolve(float edgeSupportBelow);
  void Touch(const Penetration& contact, ContactRole role);
  float MinGroundNormalY() const;

  std::vector<Shape> solids_;  // reused by every move
  std::vector<Aabb> solidBounds_;
  Capsule capsule_;  // during a move
  unsigned flags_ = kCollisionNone;
  bool grounded_ = false;
  float fallSpeed_ = 0;  // units/s, negative downwards
  int interpolationSlot_ = -1;
};

}  // namespace platform
