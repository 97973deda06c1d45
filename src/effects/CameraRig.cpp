/*
 * Eases the rig towards its target, carrying the smoothing velocity from one frame to the next.
 */
#include "effects/CameraRig.hpp"

#include "platform/core/Scene.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/core/World.hpp"
#include "platform/render/SmoothDamp.hpp"

namespace effects {

void CameraRig::Awake() {
  if (!target)
    if (platform::GameObject* player = scene().FindWithTag("Player")) target = &player->transform();
  platform::RequireSceneReferences(*this, "CameraRig", {VALDRUNE_SCENE_REF(target)});
}

void CameraRig::LateUpdate() {
  platform::Transform& self = transform();
  const platform::Vec3 goal = target->position();
  // Measured between the target's own positions, so a rig that merely lags far behind still
  // glides. The first frame never counts as a jump, as lastTarget holds no real position yet.
  const bool teleported = tracking && glm::distance(goal, lastTarget) > snapDistance;
  lastTarget = goal;
  tracking = true;
  if (teleported) {
    self.SetPosition(goal);
    // Velocity left from before the jump would push the rig off the target in the next frame.
    currentVelocity = platform::Vec3(0);
    return;
  }
  self.SetPosition(
      platform::SmoothDamp(self.position(), goal, currentVelocity, smoothTime, time().DeltaTime()));
}

}  // namespace effects
