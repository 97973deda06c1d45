#pragma once
#include "platform/core/Scene.hpp"

namespace platform {
class CanvasGroup;
}
namespace dungeon {
class BossGateController;
}
namespace enemies {
class MainBossController;
}
namespace hub {
class TroffiTabView;
}

namespace content {

struct ForestBossRoomWiring {
  platform::GameObject* area = nullptr;      // the forest, "CarbineArea"
  platform::CanvasGroup* hud = nullptr;      // hidden while the boss is presented
  hub::TroffiTabView* stageClear = nullptr;  // the banner of the beaten stage
  // The spot of the forest's way home, whose "ExitGate" the hero takes after the fight.
  platform::GameObject* exitSpot = nullptr;
};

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
