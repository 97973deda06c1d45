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
  // The mini map's frame: its camera draws over the hidden HUD, so it is hidden with it.
  platform::GameObject* miniMap = nullptr;
};

struct BossRoomRefs {
  enemies::MainBossController* boss = nullptr;
  dungeon::BossGateController* gate = nullptr;
};

// One room's own choices, in the space of its stage: where the boss waits, where its gate stands,
// the look of the veil that closes the way in and of the introduction's banner.
struct BossRoomDesc {
  int monsterType = 0;  // MONSTER_TYPE with a boss model: the boss's name and the medal it awards
  // Sets the boss's numbers and flags (m_BossIdx, m_EventFlag and the rest) before its gate copies
  // them.
  void (*tune)(enemies::MainBossController&) = nullptr;
  boot::TextPair subtitle{};  // under the boss's name in the introduction

  const char* gateName = "BossGate";
  const char* introName = "BossIntroCanvas";  // the introduction's screen
  platform::Vec3 home{0};                     // where the boss waits, feet
  platform::Vec3 facing{0, 0, 1};             // unit: the boss's facing, toward the way in
  platform::Vec3 gateAt{0};                   // the gate's foot; it faces back into the room
  platform::Vec3 arrival{0};                  // where the gate's journey puts the hero's feet
  platform::Vec3 cameraAt{0};                 // the introduction camera, looking up at the boss's face
  platform::Vec3 examineSize{5, 3, 2.4f};     // the gate's examine volume, standing on its foot

  float veilWidth = 13;     // metres, across the way in
  float veilHeight = 4;     // metres
  float veilInside = 2.2f;  // metres from the gate's foot into the room
  platform::Vec4 veilColor{0.55f, 1, 0.6f, 0.16f};
  platform::Vec3 veilGlow{0.15f, 0.4f, 0.2f};           // the veil's own light
  platform::Vec4 bandColor{0.03f, 0.06f, 0.04f, 0.8f};  // the banner behind the name

  // A step before the gate, where examining it starts the introduction.
  platform::Vec3 Approach(float step = 2) const { return gateAt + facing * step; }
};

// A round floor entered from one side: the boss waits across it from `wayIn` (unit, from `centre`
// toward where the hero comes from), the gate stands `gateOut` metres out along it, and the hero
// arrives a few strides inside.
BossRoomDesc RoundBossRoom(platform::Vec3 centre, platform::Vec3 wayIn, float gateOut);

// Builds the room of `desc` under `wiring.area`: the boss with its controller and senses, wired to
// the stage's way home; the gate (examine tag "BossGate") with a solid veil that only the gate's
// journey passes and glows that go out once the boss is beaten; the introduction's camera, banner
// and black, and the hero's arrival inside.
BossRoomRefs BuildBossRoom(platform::Scene& scene, const BossRoomWiring& wiring, const BossRoomDesc& desc);

}  // namespace content
