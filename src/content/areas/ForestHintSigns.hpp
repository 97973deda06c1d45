#pragma once
#include "platform/core/Scene.hpp"

namespace content {

// The forest's hint signs: wooden boards by the paths, each examined for its own hint (tag
// "WindowEvent"), placed in the area's own space under `area`.
void BuildForestHintSigns(platform::Scene& s, platform::GameObject& area);

}  // namespace content
