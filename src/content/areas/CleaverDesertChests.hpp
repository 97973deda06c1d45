#pragma once
#include "platform/core/Scene.hpp"

namespace content {

// The desert's item chests, off the way to the arena: a Medium Potion in the western dead end, 100 G
// in the oasis's shade and another Medium Potion in the hollow past the canyon, for the cut and the
// fight beyond it. Numbers 10 to 12 ("NormalChest" + number), clear of the other areas' chests.
void BuildCleaverDesertChests(platform::Scene& s, platform::GameObject& area);

}  // namespace content
