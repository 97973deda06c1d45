#pragma once
#include <vector>

#include "platform/core/Scene.hpp"

namespace content {

// Where things stand in the forest, in metres, in the area's own space: the entrance at the
// origin, the paths winding toward +Z, the boss ring of standing stones at the far end.
struct ReradodOvezadLayout {
  static constexpr platform::Vec3 kOrigin{400, 0, 0};  // the area's place in "Main", far from the hub
  static constexpr platform::Vec3 kArrival{0, 0, 3};   // where the hero comes in, facing +Z
  static constexpr platform::Vec3 kReturnGate{0, 0, -4};
  static constexpr platform::Vec3 kBossRing{6, 0, 118};
  // Where the magic-tool chests stand: the return orb's by the entrance (on the path west, clear of
  // the entrance's hint sign), the hammer's at the end of the side path to the east (the map's first
  // objective until it is opened).
  static constexpr platform::Vec3 kMagicBallChest{-7, 0, 9};
  static constexpr platform::Vec3 kHammerChest{38, 0, 55};
  static constexpr float kBossRingRadius = 9;
};

struct ReradodOvezadRefs {
  platform::GameObject* area = nullptr;        // "CarbineArea": switched on and off as a whole
  platform::GameObject* arrival = nullptr;     // the hero's arrival point
  platform::GameObject* returnGate = nullptr;  // the spot of the gate back to the hub
  platform::GameObject* bossRing = nullptr;    // the centre of the boss's ring of stones
  std::vector<platform::GameObject*> groups;   // the respawn groups, each at its clearing
  platform::GameObject* mineField = nullptr;
};

// The first area, Reradod Ovezad: a deep green forest of winding paths between clearings, with
// mushrooms, logs, boulders and trees (solid where they look solid), its respawn groups of the
// kinds 0..6, a mine field on the way, light green fog of its own. Built switched off.
ReradodOvezadRefs BuildReradodOvezad(platform::Scene& scene);

}  // namespace content
