/*
 * Each late update enables just the patches whose bounding sphere reaches inside fogEnd of the
 * main camera.
 */
#include "content/areas/ForestFogCulling.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/render/MeshRenderer.hpp"

namespace content {

void ForestFogCulling::Start() {
  platform::GameObject* camera = gameObject().scene().FindWithTag("MainCamera");
  camera_ = camera ? &camera->transform() : nullptr;
}

void ForestFogCulling::LateUpdate() {
  if (!camera_) return;
  const platform::Vec3 eye = camera_->position();
  for (platform::MeshRenderer* patch : patches) {
    // With fogEnd 40, a patch of radius 10 stays on at 49 metres and goes off at 50.
    const bool seen = glm::distance(eye, patch->WorldBoundsCenter()) - patch->WorldBoundsRadius() < fogEnd;
    if (seen != patch->enabled()) patch->SetEnabled(seen);
  }
}

}  // namespace content
