/*
 * Joint, Part and Anchor each hang a new child under the object they are given, so a model grows
 * from its root outwards and a parent must exist before its children.
 */
#include "content/models/RigBuilder.hpp"

#include "content/models/MeshPart.hpp"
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
  // Meshes on one joint share a name, such as "SwordPart", so tell them apart by the returned
  // reference.
  platform::MeshRenderer& part = MeshPart(scene_, joint.name() + "Part", std::move(mesh), material.baseColor,
                                          offset, &joint, eulerDegrees, scale);
  // MeshPart is handed only the base colour; the glow reaches the renderer through this
  // assignment.
  part.material = material;
  return part.gameObject();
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
