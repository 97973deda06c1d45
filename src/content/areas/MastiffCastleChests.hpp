#pragma once
#include <array>

#include "content/areas/MastiffCastleLayout.hpp"
#include "platform/core/Scene.hpp"

namespace content {

// The castle's keys and the doors they open. Every small key lies in a chest that no locked door
// stands before, and there are as many keys as doors: whatever door a player opens first, every
// other stays within reach, and a door once open never takes another key.
struct MastiffCastleKeys {
  struct Door {
    int key;  // its flag is "Door" + key
    platform::Vec3 at;
    float yaw;  // degrees: 0 with its leaf along X, 90 along Z
  };
  static constexpr std::array<Door, 3> kDoors{{
      {0, MastiffCastleLayout::kCourtDoor, 0},
      {1, MastiffCastleLayout::kArmouryDoor, 90},
      {2, MastiffCastleLayout::kTreasuryDoor, 90},
  }};
  // The item chests ("NormalChest" + id) that hold a small key (ITEM_TYPE 20).
  static constexpr std::array<int, 3> kKeyChests{20, 21, 22};
};

// The chests under `area` (the castle, switched off while it is built): the small keys' in the
// bailey, the guard chamber and the mural hall; the Magic Bow's ("Chest3") in the armoury behind
// its door, whose find sends the map's arrow to `throneTarget`; potions and gold in the armoury and
// the treasury.
void BuildMastiffCastleChests(platform::Scene& s, platform::GameObject& area,
                              platform::GameObject& throneTarget);

// The locked doors, once the HUD's canvas `hudRoot` exists: the message "I don't have a key!"
// rises over it.
void BuildMastiffCastleDoors(platform::Scene& s, platform::GameObject& area, platform::GameObject& hudRoot);

}  // namespace content
