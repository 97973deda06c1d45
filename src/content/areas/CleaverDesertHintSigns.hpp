#pragma once
#include "platform/core/Scene.hpp"

namespace content {

// The desert's hint signs, in the area's own space under `area`: the axe by the entrance, the
// mines before the canyon and the timed wall before the cut up to the arena.
void BuildCleaverDesertHintSigns(platform::Scene& s, platform::GameObject& area);

}  // namespace content
