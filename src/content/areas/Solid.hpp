#pragma once
#include "platform/core/Scene.hpp"

namespace content {

// An unseen box collider "Solid" of `size` in `parent`, centred at `centre` and turned by `euler`
// (degrees): the walls the areas' merged meshes only show.
void Solid(platform::Scene& s, platform::GameObject& parent, platform::Vec3 centre, platform::Vec3 size,
           platform::Vec3 euler = platform::Vec3(0));

}  // namespace content
