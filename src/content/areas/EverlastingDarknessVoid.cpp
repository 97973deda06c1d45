/*
 * Each physics step checks the hero's height against the void's floor and sets him on the landing
 * nearest in plan, using the hero and mover that Start found.
 */
#include "content/areas/EverlastingDarknessVoid.hpp"

#include <cassert>

#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/physics/CharacterController.hpp"

namespace content {

void EverlastingDarknessVoid::Start() {
  assert(!landings.empty() && "EverlastingDarknessVoid: the scene gives it no platform to land on");
  platform::GameObject* hero = scene().FindWithTag("Player");
  if (!hero) return;
  hero_ = &hero->transform();
  mover_ = hero->GetComponent<platform::CharacterController>();
}

void EverlastingDarknessVoid::FixedUpdate() {
  if (!hero_ || !mover_) return;
  // Only the area's position is taken off, so landings fit an unrotated, unscaled area.
  const platform::Vec3 local = hero_->position() - transform().position();
  if (local.y > floorOfTheVoid) return;
  const platform::Vec3 landing = NearestLanding(local);
  mover_->SetEnabled(false);
  // A floor at 7.2 puts his centre 8.25 above the area's origin.
  hero_->SetPosition(transform().position() + landing + platform::Vec3(0, feetToCentre, 0));
  mover_->SetEnabled(true);
}

platform::Vec3 EverlastingDarknessVoid::NearestLanding(platform::Vec3 local) const {
  // Height is left out, so the fall's depth can't sway the choice; ties keep the earlier landing.
  const platform::Vec2 at(local.x, local.z);
  platform::Vec3 best = landings.front();
  for (const platform::Vec3& l : landings)
    if (glm::distance(at, platform::Vec2(l.x, l.z)) < glm::distance(at, platform::Vec2(best.x, best.z)))
      best = l;
  return best;
}

}  // namespace content
