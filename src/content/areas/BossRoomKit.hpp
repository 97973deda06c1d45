#pragma once
#include "boot/TextPair.hpp"
#include "content/areas/BossRoom.hpp"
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

// What every boss room is made of, told in the space of its area: where the boss waits, where its
// gate stands, the look of the veil that closes the way in and of the introduction's banner.
struct BossRoomDesc {
  platform::GameObject* area = nullptr;      // the stage the room belongs to
  platform::CanvasGroup* hud = nullptr;      // hidden while the boss is presented
  hub::TroffiTabView* stageClear = nullptr;  // the banner of the beaten stage
  // The spot of the stage's way home, whose "ExitGate" the hero takes after the fight.
  platform::GameObject* exitSpot = nullptr;

  int monsterType = 0;  // MONSTER_TYPE with a boss model; names the boss and its medal
  // Sets the boss's numbers and flags (m_BossIdx, m_EventFlag and the rest), before its gate
  // copies them.
  void (*tune)(enemies::MainBossController&) = nullptr;
  boot::TextPair subtitle{};  // under the boss's name in the introduction
  // Metres: the edge of the normal attack's box at the striking hand; 0 keeps the body's. A tall
  // boss's blow passes over the hero's head unless its box reaches down to him.
  float strikeSize = 0;

  const char* gateName = "BossGate";
  platform::Vec3 home{0};          // where the boss waits, feet
  platform::Vec3 gateAt{0};        // the gate's foot
  platform::Vec3 arrival{0};       // where the gate's journey puts the hero's feet
  platform::Vec3 facing{0, 0, 1};  // the boss's facing, toward the way in; the gate faces back in
  platform::Vec3 cameraAt{0};      // the introduction camera, looking up at the boss's face

  float veilWidth = 13;     // metres, across the way in
  float veilInside = 2.2f;  // metres from the gate's foot into the room
  platform::Vec4 veilColor{0.55f, 1, 0.6f, 0.16f};
  platform::Vec3 veilGlow{0.15f, 0.4f, 0.2f};
  platform::Vec4 bandColor{0.03f, 0.06f, 0.04f, 0.8f};  // the banner behind the name
};

// A boss room in `desc.area`: the boss (BossBody, its controller tuned and wired to the stage's
// way home), the boss gate (examine tag "BossGate") with a solid veil that only the gate's journey
// passes and glows that go out once the boss is beaten, and the introduction's camera, banner and
// black.
BossRoomRefs BuildBossRoom(platform::Scene& scene, const BossRoomDesc& desc);

}  // namespace content
