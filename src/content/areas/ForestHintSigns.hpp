#pragma once
#include "platform/core/Scene.hpp"

namespace content {

// The forest's hint signs.
void BuildForestHintSigns(platform::Scene& s, platform::GameObject& area);

}  // namespace content
