#pragma once
#include <string_view>
#include <vector>

#include "content/areas/MastiffCastleLayout.hpp"
#include "platform/core/Scene.hpp"

namespace content {

// The castle's ground plan, one character per 2 x 2 m cell, seen from above with north (+Z) at
// the top: '#' wall, '.' hall floor, ',' courtyard floor, 'v' the dry moat's floor, 'o' a deep
// shaft, ' ' nothing
// (outside, and the guarded rooms' footprints, which bring their own floor and walls).
struct MastiffCastlePlan {
  static constexpr float kCell = 2;
  static constexpr float kWestX = -44;   // the plan's first column starts here
  static constexpr float kNorthZ = 114;  // its first row ends here: the throne hall's doorway
  static constexpr int kColumns = 44;
  static constexpr int kRows = 62;

  static char At(int column, int row);
  // The cell under a point of the area's space; ' ' off the plan.
  static char Under(platform::Vec2 p);
  static platform::Vec2 CellCentre(int column, int row) {
    return {kWestX + kCell * (static_cast<float>(column) + 0.5f),
            kNorthZ - kCell * (static_cast<float>(row) + 0.5f)};
  }
  static bool IsFloor(char c) { return c == '.' || c == ','; }
};

struct MastiffCastleRefs {
  platform::GameObject* area = nullptr;          // "MastiffArea": switched on and off as a whole
  platform::GameObject* arrival = nullptr;       // the hero's arrival point
  platform::GameObject* returnGate = nullptr;    // the spot of the gate back to the hub
  platform::GameObject* throneTarget = nullptr;  // before the throne hall's doorway: the way to the boss
  platform::GameObject* bagTarget = nullptr;     // in the golem's room, where the bag's chest stands
  std::vector<platform::GameObject*> groups;     // the respawn groups
  std::vector<platform::GameObject*> fireWalls;
};

// The third area, Mastiff Castle, at dusk: an outer ward and gatehouse, the great bailey, the
// armoury, the east corridor of fire walls and its guard chamber, the inner court that leads to
// the guarded rooms and ends at the throne hall's doorway, the hall of the number puzzle and the
// dry moat before the throne hall; stone walls with crenellations, torches, banners and rubble,
// respawn groups of the kinds 16, 19, 20 and 22..25, and a blue-grey fog of its own. Its doors,
// chests, puzzle and signs are built by their own files. Built switched off.
MastiffCastleRefs BuildMastiffCastle(platform::Scene& scene);

}  // namespace content
