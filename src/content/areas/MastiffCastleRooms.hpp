#pragma once
#include "platform/core/Scene.hpp"

namespace dungeon {
class MonsterRoom;
}

namespace content {

struct MastiffCastleRoomsWiring {
  platform::GameObject* area = nullptr;  // the castle, "MastiffArea", at MastiffCastleLayout::kOrigin
  platform::GameObject* hud = nullptr;   // the HUD's canvas, away while a room's scene plays
};

struct MastiffCastleRoomsRefs {
  dungeon::MonsterRoom* golemRoom = nullptr;  // "GolemRoom", flag "MastiffRoom0"
  dungeon::MonsterRoom* boxRoom = nullptr;    // "BoxRoom", flag "MastiffRoom1"
};

// Mastiff Castle's two guarded rooms off the inner court, each a walled, roofless 16 x 16 m hall
// with its own floor and torches, its doorway toward the court. Stepping in drops an iron
// portcullis across the doorway; beating the guardian raises it and shows the reward: Machine
// Golem guards the Expansion Bag's chest ("Chest100"), Killer Box a chest with a great potion
// ("NormalChest30").
MastiffCastleRoomsRefs BuildMastiffCastleRooms(platform::Scene& scene,
                                               const MastiffCastleRoomsWiring& wiring);

}  // namespace content
