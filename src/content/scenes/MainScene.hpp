#pragma once
#include "platform/core/Scene.hpp"

namespace content {

// The scene "Main": the hub "Zidodo" with the hero, its HUD and windows, the trailing camera and
// the hub's music.
void BuildMain(platform::Scene& scene);

}  // namespace content
