#pragma once
#include "boot/TextPair.hpp"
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

// What a boss room takes from the rest of "Main".
struct BossRoomWiring {
  platform::GameObject* area = nullptr;      // the stage the room is part of
  platform::CanvasGroup* hud = nullptr;      // hidden while the boss is presented
  hub::TroffiTabView* stageClear = nullptr;  // the banner of the beaten stage
  // The spot of the stage's way home, whose "ExitGate" the hero takes after the fight.
  platform::GameObject* exitSpot = nullptr;
};

struct BossRoomRefs {
  enemies::MainBossController* boss = nullptr;
  dungeon::BossGateController* gate = nullptr;
};

// One room's own choices, in its stage's space: a round floor entered from one side, the boss
// waiting across it, a veil across the way in that only the gate's journey passes.
struct BossRoomPlan {
  int monsterType = 0;  // MONSTER_TYPE: the boss's model, its name and the medal it awards
  const char* gateName = "BossGate";
  const char* introName = "BossIntroCanvas";  // the introduction's screen
  platform::Vec3 centre{0};                   // of the floor
  platform::Vec3 wayIn{0, 0, -1};             // unit, from the centre toward where the hero comes from
  float gateOut = 9;                          // metres from the centre to the gate along the way in
  float veilWidth = 13;                       // metres, from wall to wall across the way in
  platform::Vec4 veilColour{1};
  platform::Vec3 veilGlow{0};                            // the veil's own light
  boot::TextPair subtitle{};                             // under the boss's name in the introduction's banner
  void (*tune)(enemies::MainBossController&) = nullptr;  // the boss's numbers and flags

  // A step before the gate, where examining it starts the introduction.
  platform::Vec3 Approach() const { return centre + wayIn * (gateOut + 2); }
};

// Builds the room of `plan` under `wiring.area`: the boss with its controller and senses, the
// gate (examine tag "BossGate") with its veil and glows, the introduction's camera, banner and
// black, and the hero's arrival inside.
BossRoomRefs BuildBossRoom(platform::Scene& scene, const BossRoomWiring& wiring, const BossRoomPlan& plan);

}  // namespace content
