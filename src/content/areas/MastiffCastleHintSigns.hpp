#pragma once
#include "platform/core/Scene.hpp"

namespace content {

// The castle's hint signs: stone plaques on posts beside the way, each examined for its own hint
// (tag "WindowEvent"), placed in the area's own space under `area`: the small keys at the gate,
// the fire walls' beat at the east corridor, the mural's order in its hall, the bridge by the moat.
void BuildMastiffCastleHintSigns(platform::Scene& s, platform::GameObject& area);

}  // namespace content
