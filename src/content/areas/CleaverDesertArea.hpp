#pragma once
#include <vector>

#include "platform/core/Scene.hpp"

namespace content {

// Where things stand in the desert, in metres, in the area's own space: the entrance at the
// origin, the way north (+Z) past the ruins, the oasis and the canyon to the sunken arena.
struct CleaverDesertLayout {
  static constexpr platform::Vec3 kOrigin{-400, 0, 0};  // the area's place in "Main", far from the rest
  static constexpr platform::Vec3 kArrival{0, 0, 3};    // where the hero comes in, facing +Z
  static constexpr platform::Vec3 kReturnGate{0, 0, -4};
  static constexpr platform::Vec3 kOasis{-16, 0, 50};
  static constexpr platform::Vec3 kAxeChest{40, 0, 46};  // at the end of the ruins' side path
  static constexpr platform::Vec3 kBossArena{0, 0, 112};
  static constexpr float kBossArenaRadius = 11;
};

struct CleaverDesertRefs {
  platform::GameObject* area = nullptr;        // "CleaverArea": switched on and off as a whole
  platform::GameObject* arrival = nullptr;     // the hero's arrival point
  platform::GameObject* returnGate = nullptr;  // the spot of the gate back to the hub
  platform::GameObject* bossArena = nullptr;   // the centre of the sunken arena
  std::vector<platform::GameObject*> groups;   // the respawn groups, each at its clearing
  platform::GameObject* mineField = nullptr;   // in the canyon
  platform::GameObject* fence = nullptr;       // the wooden fence before the arena, axe only
  platform::GameObject* axeChest = nullptr;    // "Chest2", the Magic Axe's
};

// The second area, Cleaver Desert: dunes round sandy hollows joined by paths, sandstone ruins,
// cacti, palms by an oasis pool, a canyon sown with mines, the Magic Axe's chest, a wooden fence
// only the axe breaks and the ring of the sunken arena; respawn groups of the kinds 8..14 and a warm
// haze of its own. Built switched off.
CleaverDesertRefs BuildCleaverDesert(platform::Scene& scene);

}  // namespace content
