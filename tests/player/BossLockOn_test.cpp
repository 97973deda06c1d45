/*
 * Moves the boss in and out of the hero's sensor and reads what the hero locks on to and what his
 * target panel shows. BossRig supplies both characters; a step of one frame after each move lets
 * the sensor notice it.
 */
#include <gtest/gtest.h>

#include <string>

#include "enemies/BossRig.hpp"
#include "platform/ui/Slider.hpp"

namespace {
using bosstest::BossRig;
using platform::Vec3;

// The boss is brought into the hero's 6-unit lock-on box.
class BossLockOn : public ::testing::Test {
 protected:
  void Bring(Vec3 at) {
    rig.boss->transform().SetPosition(at);
    tw.StepFrames(1);
  }
  platform::GameObject* Target() { return rig.pc().m_Enemy.Get(); }
  float PanelX() { return rig.hero.panel->anchoredPosition.x; }
  testworld::TestWorld tw;
  BossRig rig{tw};
};

TEST(BossLockOnName, TheBossComingNearIsTakenWithItsNameInTheStoredLanguage) {
  struct Case {
    int lang;
    const char* name;
  };
  for (const Case& c : {Case{0, "ウェアウルフ"}, Case{1, "Were Wolf"}}) {
    testworld::TestWorld tw;
    BossRig rig{tw};
    // The language goes into the save store while the rig is built, before the hero looks up the
    // name.
    rig.Build([&](platform::SaveStore& st) { st.SetInt("LANG", c.lang); },
              [](enemies::MainBossController&) {});
    // The panel must open with the present 430, not with the full 500.
    rig.con->m_HP = 430;  // hurt before the lock-on
    rig.boss->transform().SetPosition(Vec3(0, 0, 2.5f));
    tw.StepFrames(1);
    EXPECT_EQ(rig.pc().m_Enemy.Get(), rig.boss) << c.name;
    EXPECT_EQ(rig.pc().m_mnNameText->text(), c.name);
    EXPECT_EQ(rig.pc().m_mnHPText->text(), "430 / 500");
    EXPECT_FLOAT_EQ(rig.pc().m_mnHPGage->maxValue, 500);
    EXPECT_EQ(rig.hero.lockOn->parent(), rig.boss);
  }
}

TEST_F(BossLockOn, HitsRefreshThePanelAndTheDyingBossRisesOutOfTheLock) {
  rig.Build();
  Bring(Vec3(0, 0, 2.5f));
  ASSERT_EQ(Target(), rig.boss);
  // With these two values the hit has to cost exactly its 40 points, 500 - 40 = 460, with no
  // critical bonus.
  rig.pc().m_MLUC = 0;
  rig.pc().m_ClitMax = 1000000;
  rig.con->PUB_DamegeHit(40, 0);
  EXPECT_EQ(rig.pc().m_mnHPText->text(), "460 / 500");
  // Gives the panel time to slide in from its resting place at 200.
  tw.AdvanceSeconds(0.6f);
  EXPECT_FLOAT_EQ(PanelX(), -147);
  // 10 - 40 would be -30, but the panel has to stop at 0.
  rig.con->m_HP = 10;
  rig.con->PUB_DamegeHit(40, 0);
  EXPECT_EQ(rig.pc().m_mnHPText->text(), "0 / 500") << "never below 0";
  tw.StepFrames(1);
  EXPECT_EQ(Target(), nullptr) << "the raised body has left the sensor";
  tw.AdvanceSeconds(0.6f);
  EXPECT_FLOAT_EQ(PanelX(), 200);
  tw.StepFrames(5);
  EXPECT_EQ(Target(), nullptr) << "and is not taken again";
}

// The boss waits inside the sensor behind another target; the other one leaving hands the lock to
// the boss.
TEST_F(BossLockOn, ABossInsideIsTheNextTargetWhenTheLockIsReleased) {
  rig.Build();
  platform::GameObject* other = nullptr;
  tw.Build([&](platform::Scene& s) {
    other = &s.CreateObject("Other");
    other->SetTag("Enemy");
    // Starts far outside the box, so that the move to 1.5 is a real entry into the sensor.
    other->transform().SetPosition(Vec3(60, 0, 60));
    other->AddComponent<platform::BoxCollider>().isTrigger = true;
  });
  other->transform().SetPosition(Vec3(1.5f, 0, 0));
  tw.StepFrames(1);
  ASSERT_EQ(Target(), other);
  Bring(Vec3(0, 0, 2.5f));
  EXPECT_EQ(Target(), other) << "a second one entering is ignored";
  // The boss does not move here, so no new entry can explain the lock that follows.
  other->transform().SetPosition(Vec3(60, 0, 60));
  tw.StepFrames(1);
  EXPECT_EQ(Target(), rig.boss);
  EXPECT_EQ(rig.pc().m_mnHPText->text(), "500 / 500");
}

}  // namespace
