/*
 * Enters the collider in its world's physics on enabling and removes it on disabling, looking that
 * physics world up once.
 */
#include "platform/physics/Collider.hpp"

#include "platform/core/World.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace platform {

PhysicsWorld& Collider::physics() {
  if (!physics_) physics_ = &PhysicsWorld::Of(world());
  return *physics_;
}

void Collider::OnEnable() {
  physics().Register(*this);
}

void Collider::OnDisable() {
  physics().Unregister(*this);
}

}  // namespace platform
