#pragma once
#include "platform/core/Scene.hpp"

namespace platform {
class WindowToggle;
}
namespace effects {
class ClickOnSoundEffect;
}
namespace hub {
class MainGateWindow;
}

namespace content {

struct WorldMapRefs {
  platform::WindowToggle* toggle = nullptr;  // "GateWindow"
  hub::MainGateWindow* window = nullptr;
};

// The gate's "World Map": a parchment map under a strip of sky with the three main stages as large
// cards on a dotted road (each with its area's emblem and colour: green forest, sand desert, grey
// castle), their recommended levels and the star of a beaten boss; the sub tab lists Everlasting
// Darkness. Tabs and stage buttons call the window; every button plays `clicks`. The journeys'
// destinations are the scene's to set.
WorldMapRefs BuildWorldMapWindow(platform::Scene& scene, platform::GameObject& canvas,
                                 ::effects::ClickOnSoundEffect& clicks);

}  // namespace content
