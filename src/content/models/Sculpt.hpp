#pragma once
#include "platform/core/Scene.hpp"
#include "platform/render/MeshBuilder.hpp"

namespace content {

class RigBuilder;

// The shapes that move together on one joint, merged into one vertex-coloured mesh so a jointed
// model costs one draw per joint, not one per shape.
class Sculpt {
 public:
  // `mesh` is coloured by its vertices (build it with its colour); placed in the joint's space.
  Sculpt& Add(const platform::MeshPtr& mesh, platform::Vec3 at,
              platform::Vec3 eulerDegrees = platform::Vec3(0), platform::Vec3 scale = platform::Vec3(1));
  // The same shape twice, at `at` and mirrored across the joint's YZ plane.
  Sculpt& Pair(const platform::MeshPtr& mesh, platform::Vec3 at,
               platform::Vec3 eulerDegrees = platform::Vec3(0), platform::Vec3 scale = platform::Vec3(1));
  // Hangs the merged mesh on `joint`, optionally glowing.
  void Attach(RigBuilder& rig, platform::GameObject& joint, platform::Vec3 glow = platform::Vec3(0)) const;

 private:
  platform::MeshBuilder builder_;
};

}  // namespace content
