#pragma once
#include <span>

#include "platform/core/Scene.hpp"
#include "platform/render/Mesh.hpp"

namespace content {

struct HintSign {
  platform::Vec3 at;  // in the area's space, off the walk but beside it
  float yaw;          // degrees: the sign faces the way the hero comes
  const char* jp;
  const char* en;
};

// How an area's signs look: the one mesh they share, the name of its object and the solid post's
// size (standing on the ground).
struct SignLook {
  platform::MeshPtr mesh;
  const char* name;
  platform::Vec3 postSize;
};

// The wooden board on a post the forest and the desert put by their paths.
SignLook WoodenBoard();

// Signs by the paths, each examined for its own hint (tag "WindowEvent"), placed in the area's own
// space under `area`.
void BuildHintSigns(platform::Scene& s, platform::GameObject& area, std::span<const HintSign> signs,
                    const SignLook& look);

}  // namespace content
