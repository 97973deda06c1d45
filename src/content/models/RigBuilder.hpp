#pragma once
#include <string>

#include "platform/core/Scene.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Mesh.hpp"

namespace content {

// Builds jointed models from primitives: joints are empty objects at their pivots (rest rotation
// identity, so clips turn them from there), parts are tinted meshes hung on a joint, anchors are
// named empty objects where other models are parented (weapons, tools, effects).
class RigBuilder {
 public:
  explicit RigBuilder(platform::Scene& scene) : scene_(scene) {}

  platform::GameObject& Joint(const std::string& name, platform::GameObject& parent, platform::Vec3 pivot);
  // `offset` and `eulerDegrees` place the mesh in the joint's space; `scale` stretches it.
  platform::GameObject& Part(platform::GameObject& joint, platform::MeshPtr mesh,
                             const platform::Material& material, platform::Vec3 offset,
                             platform::Vec3 eulerDegrees = platform::Vec3(0),
                             platform::Vec3 scale = platform::Vec3(1));
  platform::GameObject& Anchor(const std::string& name, platform::GameObject& joint, platform::Vec3 offset,
                               platform::Vec3 eulerDegrees = platform::Vec3(0));

  // A flat-shaded surface of one colour, optionally glowing.
  static platform::Material Paint(platform::Vec4 color, platform::Vec3 glow = platform::Vec3(0));

 private:
  platform::Scene& scene_;
};

}  // namespace content
