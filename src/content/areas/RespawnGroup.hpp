#pragma once
#include <array>

#include "platform/core/Scene.hpp"

namespace content {

// Where a respawn group stands in its area and which two monsters it sends.
struct GroupSpot {
  platform::Vec2 centre;
  std::array<int, 2> kinds;  // MONSTER_TYPE of the group's two monsters
};

// A respawn group ("EnemyGroup" + index) under `area`: its manager, three spawn points round the
// spot and its two fighting monsters, facing the way in.
platform::GameObject& BuildGroup(platform::Scene& scene, platform::GameObject& area, const GroupSpot& spot,
                                 int index);

}  // namespace content
