#pragma once
#include <array>
#include <vector>

#include "player/SKIN_INFO.hpp"

namespace platform {
class MeshRenderer;
}

namespace content {

// The hero's eight body looks, each its own silhouette: helmets, hoods, capes, plates and hair
// are merged into the rig's part meshes, so they follow the joints. Adds one mesh set and one
// material list per look, by rarity, for the hero's body part renderers (the rig's build order).
void AddBodyLooks(const std::vector<platform::MeshRenderer*>& bodyParts,
                  std::array<player::SKIN_INFO, 4>& rows);

}  // namespace content
