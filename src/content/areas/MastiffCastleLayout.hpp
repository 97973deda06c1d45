#pragma once
#include "platform/core/Scene.hpp"

namespace content {

// Where things stand in Mastiff Castle, in metres, in the area's own space: the entrance at the
// origin, the way north (+Z) through the gatehouse and the courtyards, the two guarded rooms off
// the inner court, the throne hall at the far end. The castle's halls and its rooms are built by
// separate files; these are the places they meet.
struct MastiffCastleLayout {
  static constexpr platform::Vec3 kOrigin{0, 0, 400};  // the area's place in "Main", far from the rest
  static constexpr platform::Vec3 kArrival{0, 0, 3};   // where the hero comes in, facing +Z
  static constexpr platform::Vec3 kReturnGate{0, 0, -4};

  // The inner court the guarded rooms open onto: a corridor along Z between x = -6 and x = 6.
  // Each room is a walled 16 x 16 m hall centred on its spot, its doorway 4 m wide in the wall
  // facing the court (the golem's at x = -26, the box's at x = 26), centred on the spot's z.
  static constexpr platform::Vec3 kGolemRoom{-34, 0, 70};
  static constexpr platform::Vec3 kBoxRoom{34, 0, 70};
  static constexpr float kRoomHalfSize = 8;
  static constexpr float kRoomDoorHalfWidth = 2;

  // The throne hall: 26 m wide (x -13..13) and 32 m deep (z 114..146), its entrance a 6 m wide
  // doorway in the south wall at z = 114 where the boss gate stands, the Hell Knight's arena round
  // kBossArena. The halls leading there end at that doorway.
  static constexpr platform::Vec3 kThroneHallDoor{0, 0, 114};
  static constexpr platform::Vec3 kBossArena{0, 0, 132};
  static constexpr float kThroneHallHalfWidth = 13;
  static constexpr float kThroneHallDepth = 32;
  static constexpr float kThroneHallDoorHalfWidth = 3;

  // The castle's own places, off the rooms' and the hall's footprints: the locked doors (the inner
  // court's from the bailey, the armoury's where the Magic Bow lies, the treasury's off the court),
  // the hall of the number puzzle with its mural, and the dry moat before the throne hall with the
  // bridge the puzzle raises.
  static constexpr platform::Vec3 kCourtDoor{0, 0, 51};      // leaf along X
  static constexpr platform::Vec3 kArmouryDoor{-31, 0, 36};  // leaf along Z
  static constexpr platform::Vec3 kTreasuryDoor{7, 0, 58};   // leaf along Z
  static constexpr platform::Vec3 kBowChest{-38, 0, 43};
  // The mural stands on a wall of its own across the hall's north end, its face to the south, the
  // way on to the moat round both its ends.
  static constexpr platform::Vec3 kMural{0, 0, 92.5f};
  static constexpr float kMuralHalfWidth = 5;
  static constexpr float kMoatNear = 96, kMoatFar = 104;  // z of the moat's rims
  static constexpr float kMoatDepth = 2.5f;
  static constexpr float kBridgeHalfWidth = 2;
  static constexpr float kSunkBridgeY = -5;  // where the bridge waits below the moat's floor
  // The shaft across the guard chamber's threshold at the top of the east corridor, and the sword
  // switch beside the corridor that raises a slab to fill it.
  static constexpr platform::Vec3 kShaft{34, 0, 47};
  static constexpr float kShaftDepth = 5.5f;
  static constexpr platform::Vec3 kSwordSwitch{35.2f, 0, 43.6f};
};

}  // namespace content
