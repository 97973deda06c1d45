// Cleaver Desert's boss room in "Main", played from a step before its gate at the top of the cut:
// the examine presents the Lizardman with his name and subtitle, the fight begins 8.2 s later, the
// veil keeps the hero in the arena, the slam is told by its charge well before it lands, and the
// beaten boss clears the stage, awards his medal, sends the hero home and shuts his gate.
#include "content/areas/CleaverDesertBossRoom.hpp"

#include "boot/SaveKeys.hpp"
#include "content/BossRoomFixture.hpp"
#include "dungeon/HintBarMessage.hpp"
#include "dungeon/STAGE_IDX.hpp"
#include "hub/TroffiTabView.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/ui/WindowToggle.hpp"

namespace {
namespace keys = boot::keys;

class CleaverDesertBossRoom : public bossroomtest::BossRoomTest {
 protected:
  void SetUp() override {
    tw.store().SetInt(keys::LANG, boot::EN);
    tw.store().SetInt(keys::Tool(2), 1);  // the axe found, as anyone this far has
    Load({content::StartArea::Id::kDesertBoss, "CleaverArea", "CleaverBossGate"});
  }
};

TEST_F(CleaverDesertBossRoom, TheExaminePresentsTheLizardmanAndTheFightBeginsInTheArena) {
  ASSERT_TRUE(area->activeSelf());
  ASSERT_EQ(boss->m_MonsterType, 15);
  ASSERT_TRUE(pc->m_SerchBtn->activeSelf()) << "a step before the gate, its examine button shows";
  const float outside = HeroToBoss();
  tw.TapAction(platform::InputAction::kExamine);
  tw.AdvanceSeconds(4);
  EXPECT_EQ(Shown(gate->m_BossName), "Lizardman");
  EXPECT_EQ(Shown(gate->m_BossNameSub), "Champion of the Sunken Arena");
  EXPECT_TRUE(gate->m_BossNameLabel->activeSelf());
  tw.AdvanceSeconds(4);
  EXPECT_FALSE(boss->m_Execute);
  EXPECT_LT(HeroToBoss(), outside) << "the hero is in the arena";
  tw.AdvanceSeconds(0.4f);
  EXPECT_TRUE(boss->m_Execute);
  EXPECT_EQ(pc->m_Enemy.Get(), &boss->gameObject()) << "the boss walks into the lock-on";
  // Walking back out, the hero is held by the veil across the ramp.
  tw.HoldStick(platform::Vec2(0, -1));
  tw.AdvanceSeconds(3);
  tw.ReleaseStick();
  EXPECT_GT(HeroBeyondGate(), 2.2f) << "still inside";
}

// The charge swirls round him for well over a second before the slam's volume is live: time enough
// to see it coming and back off.
TEST_F(CleaverDesertBossRoom, TheSlamIsToldByItsChargeBeforeItLands) {
  EnterAndWaitForTheFight();
  ASSERT_TRUE(boss->m_Execute);
  boss->m_SpAttackTime = boss->m_SpAttackInterval;  // the special attack is due
  for (int frame = 0; frame < 400 && !boss->m_SPAttackFrame; ++frame) tw.StepFrames(1);
  ASSERT_TRUE(boss->m_SPAttackFrame);
  float told = 0;
  bool charged = false;
  while (!boss->m_SPHitSenser->enabled() && told < 6) {
    charged = charged || (boss->m_SPeffect->activeSelf() &&
                          !boss->m_SPeffect->GetComponent<platform::ParticleSystem>()->Particles().empty());
    tw.StepFrames(1);
    told += platform::Clock::kFixedStep;
  }
  EXPECT_TRUE(charged) << "the charge's swirl is seen, the first time too";
  EXPECT_GE(told, 1.5f);
  EXPECT_LT(told, 6.0f) << "and the slam does come";
}

TEST_F(CleaverDesertBossRoom, TheBeatenBossClearsTheDesertAwardsHisMedalAndSendsTheHeroHome) {
  EnterAndWaitForTheFight();
  BeatTheBoss();
  tw.AdvanceSeconds(4);
  EXPECT_EQ(tw.store().GetInt("BossEnd1"), 1);
  EXPECT_EQ(tw.store().GetInt("Medal15"), 1);
  EXPECT_EQ(tw.scene().Find("TroffiTabView")->GetComponent<hub::TroffiTabView>()->m_MesText->text(),
            "I cleared the <color=yellow>Cleaver Desert</color>!");
  EXPECT_TRUE(tw.scene().Find("GetNewMedalWindow")->GetComponent<platform::WindowToggle>()->isOn());
  tw.AdvanceSeconds(7.5f);  // the medal shown for 6 s, then the journey home
  EXPECT_FALSE(area->activeSelf()) << "home in the hub";
  EXPECT_TRUE(tw.scene().Find("BaseArea")->activeSelf());
  area->SetActive(true);
  EXPECT_FALSE(gate->m_Coll->enabled()) << "a beaten boss's room is not entered again";
  EXPECT_FALSE(gate->m_EF->activeSelf());
  // In the desert with the axe found and the boss beaten, nothing is left to point at.
  auto* bar = tw.scene().Find("HintBar")->GetComponent<dungeon::HintBarMessage>();
  bar->PUB_Message(dungeon::CLEVAR);
  EXPECT_EQ(bar->m_Mes->text(), "Explore at your leisure");
}

}  // namespace
