/*
 * Lists a renderer in its world's RenderRegistry while it is enabled, and carries its mesh's
 * bounding sphere into world space.
 */
#include "platform/render/MeshRenderer.hpp"

#include <algorithm>

#include "platform/render/RenderRegistry.hpp"

namespace platform {

void MeshRenderer::SetOpacity(float opacity) {
  material.opacity = std::clamp(opacity, 0.0f, 1.0f);
}

Vec3 MeshRenderer::WorldBoundsCenter() const {
  return mesh ? transform().TransformPoint(mesh->boundsCenter()) : transform().position();
}

float MeshRenderer::WorldBoundsRadius() const {
  if (!mesh) return 0;
  const Mat4& m = transform().LocalToWorld();
  // The lengths of the first three columns are the scales along the object's axes. The largest is
  // used: scales 1, 3 and 2 turn a radius of 0.5 into 1.5.
  const float scale = std::max({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))});
  return mesh->boundsRadius() * scale;
}

void MeshRenderer::OnEnable() {
  RenderRegistry::Of(world()).meshes.Add(this);
}

void MeshRenderer::OnDisable() {
  RenderRegistry::Of(world()).meshes.Remove(this);
}

}  // namespace platform
