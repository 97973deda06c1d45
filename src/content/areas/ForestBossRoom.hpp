#pragma once
#include "content/areas/BossRoomParts.hpp"

namespace dungeon {
class BossGateController;
}
namespace enemies {
class MainBossController;
}

namespace content {

using ForestBossRoomWiring = BossRoomWiring;  // area: the forest, "CarbineArea"

struct ForestBossRoomRefs {
  enemies::MainBossController* boss = nullptr;
  dungeon::BossGateController* gate = nullptr;
};

// A step before the boss gate, where examining it starts the introduction; in the forest's space.
platform::Vec3 ForestBossGateApproach();

// Reradod Ovezad's boss room, inside its ring of standing stones: Were Wolf waiting on the far
// side, a veil of light across the way in (the boss gate, examine tag "BossGate") that only the
// gate's journey passes, and the introduction's camera, banner and black.
ForestBossRoomRefs BuildForestBossRoom(platform::Scene& scene, const ForestBossRoomWiring& wiring);

}  // namespace content
