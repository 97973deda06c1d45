#pragma once
#include <span>

#include "platform/core/Scene.hpp"

namespace content {

// What tells one area's mines from another's: where they lie, how hard they hit, how often a new
// wave is laid, the colour of their shells.
struct MineFieldLook {
  std::span<const platform::Vec2> places;  // on the ground, in the area's space
  int damage = 18;
  float waveSeconds = 20;
  platform::Vec4 shell{0.2f, 0.2f, 0.22f, 1};
};

// A mine field ("MineField") under `area`: a mine at each place, armed in waves by its manager, a
// red warning light on each, an explosion with its sound.
platform::GameObject& BuildMineField(platform::Scene& scene, platform::GameObject& area,
                                     const MineFieldLook& look);

}  // namespace content
