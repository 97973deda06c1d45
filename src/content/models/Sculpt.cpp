/*
 * Bakes each shape's placement into one growing mesh, which Attach hangs on a joint as a single
 * part.
 */
#include "content/models/Sculpt.hpp"

#include "content/models/RigBuilder.hpp"

namespace content {

using platform::Mat4;
using platform::Vec3;

Sculpt& Sculpt::Add(const platform::MeshPtr& mesh, Vec3 at, Vec3 eulerDegrees, Vec3 scale) {
  // Scale acts first, then rotation, then translation, so a shape stretches along its own axes and
  // turns about its own origin.
  builder_.Append(*mesh, glm::translate(Mat4(1), at) * glm::mat4_cast(platform::EulerDegrees(eulerDegrees)) *
                             glm::scale(Mat4(1), scale));
  return *this;
}

Sculpt& Sculpt::Pair(const platform::MeshPtr& mesh, Vec3 at, Vec3 eulerDegrees, Vec3 scale) {
  Add(mesh, at, eulerDegrees, scale);
  // Turned (10, 20, 30), the twin gets (10, -20, -30). The mesh itself is not flipped, so it
  // should be symmetric left to right.
  return Add(mesh, Vec3(-at.x, at.y, at.z), Vec3(eulerDegrees.x, -eulerDegrees.y, -eulerDegrees.z), scale);
}

void Sculpt::Attach(RigBuilder& rig, platform::GameObject& joint, Vec3 glow) const {
  rig.Part(joint, builder_.Build(), RigBuilder::Paint(platform::Vec4(1), glow), Vec3(0));
}

}  // namespace content
