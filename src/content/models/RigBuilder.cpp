#include "content/models/RigBuilder.hpp"

#include "platform/render/MeshRenderer.hpp"

namespace content {

using platform::GameObject;
using platform::Vec3;

GameObject& RigBuilder::Joint(const std::string& name, GameObject& parent, Vec3 pivot) {
  GameObject& joint = scene_.CreateObject(name, &parent);
  joint.transform().SetLocalPosition(pivot);
  return joint;
}

GameObject& RigBuilder::Part(GameObject& joint, platform::MeshPtr mesh, const platform::Material& material,
                             Vec3 offset, Vec3 eulerDegrees, Vec3 scale) {
  GameObject& part = scene_.CreateObject(joint.name() + "Part", &joint);
  part.transform().SetLocalPosition(offset);
  part.transform().SetLocalEulerAngles(eulerDegrees);
  part.transform().SetLocalScale(scale);
  auto& renderer = part.AddComponent<platform::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.material = material;
  return part;
}

GameObject& RigBuilder::Anchor(const std::string& name, GameObject& joint, Vec3 offset, Vec3 eulerDegrees) {
  GameObject& anchor = scene_.CreateObject(name, &joint);
  anchor.transform().SetLocalPosition(offset);
  anchor.transform().SetLocalEulerAngles(eulerDegrees);
  return anchor;
}

platform::Material RigBuilder::Paint(platform::Vec4 color, Vec3 glow) {
  platform::Material material;
  material.baseColor = color;
  material.emissive = glow;
  return material;
}

}  // namespace content
