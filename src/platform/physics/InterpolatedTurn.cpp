/*
 * Adds the object's local rotation to the world's interpolation on enabling and removes it by
 * slot_ on disabling.
 */
#include "platform/physics/InterpolatedTurn.hpp"

#include "platform/physics/PhysicsWorld.hpp"

namespace platform {

void InterpolatedTurn::OnEnable() {
  PhysicsWorld::Of(world()).interpolation().AddTurn(transform(), slot_);
}

void InterpolatedTurn::OnDisable() {
  PhysicsWorld::Of(world()).interpolation().RemoveTurn(slot_);
}

}  // namespace platform
