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
  static constexpr platform::Vec3 kBossArena{0, 0, 128};
  static constexpr float kBossArenaRadius = 11;  // of its floor, inside the terraces
  // The way from the hollow past the canyon up to the arena: a narrow cut between the dunes,
  // running from its foot through a bend to the arena's centre; on it, in the order the hero
  // meets them, the axe's fence, the timer gate's hammer button, the gate and, beyond it, the
  // sword switch that keeps it open.
  static constexpr platform::Vec2 kCutFoot{-4, 90};
  static constexpr platform::Vec2 kCutBend{-2.5f, 104};
  static constexpr float kCutHalfWidth = 3;  // metres of sand either side of its middle
  // What blocks the cut reaches this far into the dunes on either side of its middle, so nobody
  // slips round an end.
  static constexpr float kCutBarrierWidth = 12;
  // Metres from the cut's foot along its middle.
  static constexpr float kFenceAlong = 11.5f;
  static constexpr float kTimerButtonAlong = 15;
  static constexpr float kTimerGateAlong = 17.5f;
  static constexpr float kSwordSwitchAlong = 21;

  // The point `along` metres up the cut's middle from its foot, moved `across` metres to the
  // right (east, as one walks up); on the ground.
  static platform::Vec3 OnCut(float along, float across = 0);
  // The way up the cut there, a unit vector on the ground.
  static platform::Vec3 CutWay(float along);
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
// cacti, palms by an oasis pool, a canyon sown with mines, the Magic Axe's chest, item chests and
// hint signs, the cut up to the sunken arena with a wooden fence only the axe breaks and the timed
// gate (CleaverDesertPuzzles), and the arena's ring; respawn groups of the kinds 8..14 and a warm
// haze of its own. Built switched off; its boss room comes with the HUD (CleaverDesertBossRoom).
CleaverDesertRefs BuildCleaverDesert(platform::Scene& scene);

}  // namespace content
