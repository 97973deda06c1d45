// Reradod Ovezad's boss room in "Main", played by input from a step before its gate: the examine
// starts the introduction, the fight begins 8.2 s later, the veil keeps the hero in the ring, the
// beaten boss sends him home, and its gate stays shut for the next visit.
#include "content/areas/ForestBossRoom.hpp"

#include <gtest/gtest.h>

#include "content/areas/StartArea.hpp"
#include "content/scenes/MainScene.hpp"
#include "dungeon/BossGateController.hpp"
#include "enemies/MainBossController.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/MainPlayerController.hpp"
#include "support/TestWorld.hpp"

namespace {
using platform::Vec3;

class ForestBossRoom : public ::testing::Test {
 protected:
  void SetUp() override {
    tw.store().SetInt("LANG", 1);
    tw.world().AddService<content::StartArea>(content::StartArea{content::StartArea::Id::kForestBoss});
    tw.LoadScene("Main", content::BuildMain);
    pc = tw.scene().FindWithTag("Player")->GetComponent<player::MainPlayerController>();
    forest = tw.scene().Find("CarbineArea");
    boss = tw.scene().FindWithTag("Boss")->GetComponent<enemies::MainBossController>();
    gate = tw.scene().Find("BossGate")->GetComponent<dungeon::BossGateController>();
    tw.AdvanceSeconds(0.5f);
  }
  float HeroToBoss() { return glm::distance(pc->transform().position(), boss->transform().position()); }
  testworld::TestWorld tw;
  player::MainPlayerController* pc = nullptr;
  platform::GameObject* forest = nullptr;
  enemies::MainBossController* boss = nullptr;
  dungeon::BossGateController* gate = nullptr;
};

TEST_F(ForestBossRoom, TheExaminePresentsWereWolfAndTheFightBeginsInTheRing) {
  ASSERT_TRUE(pc->m_SerchBtn->activeSelf()) << "a step before the gate, its examine button shows";
  const float outside = HeroToBoss();
  tw.TapAction(platform::InputAction::kExamine);
  tw.AdvanceSeconds(8.0f);
  EXPECT_FALSE(boss->m_Execute);
  EXPECT_LT(HeroToBoss(), outside) << "the hero is in the ring";
  tw.AdvanceSeconds(0.4f);
  EXPECT_TRUE(boss->m_Execute);
  EXPECT_EQ(pc->m_Enemy.Get(), &boss->gameObject()) << "the boss walks into the lock-on";
  // Walking back out, the hero is held by the veil across the way in.
  tw.HoldStick(platform::Vec2(0, -1));
  tw.AdvanceSeconds(3);
  tw.ReleaseStick();
  const float beyondGate =
      glm::dot(pc->transform().position() - gate->transform().position(), gate->transform().forward());
  EXPECT_GT(beyondGate, 2.2f) << "still inside";
}

TEST_F(ForestBossRoom, TheBeatenBossSendsTheHeroHomeAndItsGateStaysShut) {
  tw.TapAction(platform::InputAction::kExamine);
  tw.AdvanceSeconds(8.4f);
  while (!boss->m_DeathFlag) boss->PUB_DamegeHit(500, 0);
  tw.AdvanceSeconds(4);
  EXPECT_EQ(tw.store().GetInt("BossEnd0"), 1);
  EXPECT_EQ(tw.store().GetInt("Medal7"), 1);
  EXPECT_TRUE(tw.scene().Find("GetNewMedalWindow")->GetComponent<platform::WindowToggle>()->isOn());
  tw.AdvanceSeconds(7.5f);  // the medal shown for 6 s, then the journey home
  EXPECT_FALSE(tw.scene().Find("GetNewMedalWindow")->GetComponent<platform::WindowToggle>()->isOn());
  EXPECT_FALSE(forest->activeSelf()) << "home in the hub";
  forest->SetActive(true);
  EXPECT_FALSE(gate->m_Coll->enabled());
  EXPECT_FALSE(gate->m_EF->activeSelf());
}

}  // namespace
