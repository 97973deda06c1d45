/*
 * Creates a scene object, sets its local transform and gives it a renderer, which is returned so
 * the caller can adjust it further.
 */
#include "content/models/MeshPart.hpp"

#include "platform/render/MeshRenderer.hpp"

namespace content {

platform::MeshRenderer& MeshPart(platform::Scene& scene, std::string name, platform::MeshPtr mesh,
                                 platform::Vec4 color, platform::Vec3 position, platform::GameObject* parent,
                                 platform::Vec3 eulerDegrees, platform::Vec3 scale) {
  platform::GameObject& object = scene.CreateObject(std::move(name), parent);
  object.transform().SetLocalPosition(position);
  object.transform().SetLocalEulerAngles(eulerDegrees);
  object.transform().SetLocalScale(scale);
  auto& renderer = object.AddComponent<platform::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  // Only the base colour is set; the material's other settings stay as the renderer component made
  // them.
  renderer.material.baseColor = color;
  return renderer;
}

}  // namespace content
