// Reradod Ovezad's boss room in "Main", played by input from a step before its gate: the examine
// starts the introduction, the fight begins 8.2 s later, the veil keeps the hero in the ring, the
// beaten boss sends him home, and its gate stays shut for the next visit.
#include "content/areas/ForestBossRoom.hpp"

#include "content/BossRoomFixture.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/ui/WindowToggle.hpp"

namespace {

class ForestBossRoom : public bossroomtest::BossRoomTest {
 protected:
  void SetUp() override {
    tw.store().SetInt("LANG", 1);
    Load({content::StartArea::Id::kForestBoss, "CarbineArea", "BossGate"});
  }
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
  EXPECT_GT(HeroBeyondGate(), 2.2f) << "still inside";
}

TEST_F(ForestBossRoom, TheBeatenBossSendsTheHeroHomeAndItsGateStaysShut) {
  EnterAndWaitForTheFight();
  BeatTheBoss();
  tw.AdvanceSeconds(4);
  EXPECT_EQ(tw.store().GetInt("BossEnd0"), 1);
  EXPECT_EQ(tw.store().GetInt("Medal7"), 1);
  EXPECT_TRUE(tw.scene().Find("GetNewMedalWindow")->GetComponent<platform::WindowToggle>()->isOn());
  tw.AdvanceSeconds(7.5f);  // the medal shown for 6 s, then the journey home
  EXPECT_FALSE(tw.scene().Find("GetNewMedalWindow")->GetComponent<platform::WindowToggle>()->isOn());
  EXPECT_FALSE(area->activeSelf()) << "home in the hub";
  area->SetActive(true);
  EXPECT_FALSE(gate->m_Coll->enabled());
  EXPECT_FALSE(gate->m_EF->activeSelf());
}

}  // namespace
