#pragma once
#include <string>

#include "platform/core/Scene.hpp"
#include "platform/render/Mesh.hpp"

namespace platform {
class MeshRenderer;
}

namespace content {

// An object named `name` under `parent` (at the root when null) showing `mesh` in one colour,
// placed, turned and stretched in its parent's space.
platform::MeshRenderer& MeshPart(platform::Scene& scene, std::string name, platform::MeshPtr mesh,
                                 platform::Vec4 color, platform::Vec3 position,
                                 platform::GameObject* parent = nullptr,
                                 platform::Vec3 eulerDegrees = platform::Vec3(0),
                                 platform::Vec3 scale = platform::Vec3(1));

}  // namespace content
