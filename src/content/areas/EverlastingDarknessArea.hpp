#pragma once
#include <vector>

#include "platform/core/Scene.hpp"

namespace content {

// Where things stand at the dark altar, in metres, in the area's own space: the arrival platform
// at the origin, the way rising north (+Z) over bridges and stairs to the top platform.
struct EverlastingDarknessLayout {
  static constexpr platform::Vec3 kOrigin{0, 0, -400};  // the area's place in "Main", far from the rest
  static constexpr platform::Vec3 kArrival{0, 0, 2};    // where the hero comes in, facing +Z
  static constexpr platform::Vec3 kReturnGate{0, 0, -4};
  static constexpr platform::Vec3 kAltar{0, 7.2f, 112};  // the top platform's centre, on its floor
  static constexpr float kAltarRadius = 13;
  static constexpr int kSeals = 3;  // arrow seals on the way up, "DarkSeal0".."DarkSeal2"
};

struct EverlastingDarknessRefs {
  platform::GameObject* area = nullptr;        // "DarkArea": switched on and off as a whole
  platform::GameObject* arrival = nullptr;     // the hero's arrival point
  platform::GameObject* returnGate = nullptr;  // the spot of the gate back to the hub
  platform::GameObject* altar = nullptr;       // the top platform's centre
  std::vector<platform::GameObject*> groups;   // the respawn groups, one to a platform
  std::vector<platform::GameObject*> seals;    // on the bridges of the way up, bow only
};

// The sub stage, Everlasting Darkness: floating stone platforms in a violet void, joined by narrow
// railed bridges and stairs that rise to the top platform; glowing crystals and runes for light,
// thick violet fog; respawn groups of the kinds 26..29 and arrow seals on the way that only the
// bow's arrows break. Built switched off.
EverlastingDarknessRefs BuildEverlastingDarkness(platform::Scene& scene);

}  // namespace content
