#pragma once
// "Main" started a step before a boss room's gate, as its tests all begin: the hero, the room's
// stage, its boss and its gate at hand.
#include <gtest/gtest.h>

#include <string>

#include "content/areas/StartArea.hpp"
#include "content/scenes/MainScene.hpp"
#include "dungeon/BossGateController.hpp"
#include "enemies/MainBossController.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Text.hpp"
#include "player/MainPlayerController.hpp"
#include "support/TestWorld.hpp"

namespace bossroomtest {

struct BossRoomStart {
  content::StartArea::Id start;
  const char* area;  // the stage's object
  const char* gate;  // the boss gate's object
};

class BossRoomTest : public ::testing::Test {
 protected:
  // Whatever the save should hold is stored before.
  void Load(const BossRoomStart& room) {
    tw.world().AddService<content::StartArea>(content::StartArea{room.start});
    tw.LoadScene("Main", content::BuildMain);
    pc = tw.scene().FindWithTag("Player")->GetComponent<player::MainPlayerController>();
    area = tw.scene().Find(room.area);
    boss = tw.scene().FindWithTag("Boss")->GetComponent<enemies::MainBossController>();
    gate = tw.scene().Find(room.gate)->GetComponent<dungeon::BossGateController>();
    tw.AdvanceSeconds(0.5f);
  }
  float HeroToBoss() const { return glm::distance(pc->transform().position(), boss->transform().position()); }
  // Metres the hero stands past the gate, into the room.
  float HeroBeyondGate() const {
    return glm::dot(pc->transform().position() - gate->transform().position(), gate->transform().forward());
  }
  std::string Shown(const platform::GameObject* o) const {
    return std::string(o->GetComponent<platform::Text>()->text());
  }
  bool MiniMapDraws() {
    return tw.scene().Find("MiniMapCamera")->GetComponent<platform::Camera>()->enabled();
  }
  void EnterAndWaitForTheFight() {
    tw.TapAction(platform::InputAction::kExamine);
    tw.AdvanceSeconds(8.4f);
  }
  void BeatTheBoss() {
    while (!boss->m_DeathFlag) boss->PUB_DamegeHit(500, 0);
  }

  testworld::TestWorld tw;
  player::MainPlayerController* pc = nullptr;
  platform::GameObject* area = nullptr;
  enemies::MainBossController* boss = nullptr;
  dungeon::BossGateController* gate = nullptr;
};

}  // namespace bossroomtest
