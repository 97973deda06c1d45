/*
 * Pits the hero's weapons against the boss and the boss's attack volumes against the hero through
 * real trigger contacts. The fixture builds the rig and brings both within reach; each test then
 * enables one volume at a time, steps the physics and compares HP before and after, along with
 * whether the contact switched the volume off. Cases share one rig, so each measures from the HP
 * the last one left.
 */
#include <gtest/gtest.h>

#include <climits>

#include "enemies/BossRig.hpp"

namespace {
using platform::Vec3;

// The boss standing right in front of the hero, its damage volume where his weapons strike.
class BossSensers : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.Build();
    rig.boss->transform().SetPosition(Vec3(0, 0, 1.6f));
    rig.pc().m_MLUC = 0;
    rig.pc().m_ClitMax = INT_MAX;  // no critical
    rig.claw->transform().SetPosition(rig.hurt->transform().position());
    tw.StepFrames(1);
  }
  int HP() { return rig.con->m_HP; }
  testworld::TestWorld tw;
  bosstest::BossRig rig{tw};
};

TEST_F(BossSensers, OnlyTheSwordHurtsTheBossTheHammerIsAbsorbedAndTheAxeIgnored) {
  struct Case {
    const char* weapon;
    int damage;
    bool volumeStaysOn;
  };
  const Case cases[] = {{"Sword", 1, false}, {"Hammer", 0, false}, {"Axe", 0, true}};
  for (const Case& c : cases) {
    const int before = HP();
    platform::Collider* volume = rig.pc().m_swordCol;
    if (std::string(c.weapon) == "Hammer") volume = rig.pc().m_HammerCol;
    if (std::string(c.weapon) == "Axe") volume = rig.pc().m_AxeCol;
    volume->gameObject().SetActive(true);
    volume->transform().SetPosition(Vec3(0, 1, 1.2f));
    volume->SetEnabled(true);
    tw.StepFrames(2);
    EXPECT_EQ(before - HP(), c.damage * rig.pc().m_ATK) << c.weapon;
    EXPECT_EQ(volume->enabled(), c.volumeStaysOn) << c.weapon;
    volume->SetEnabled(false);
  }
}

TEST_F(BossSensers, EachAttackVolumeHurtsTheHeroOncePerStrike) {
  struct Case {
    const char* attack;
    platform::Collider* volume;
  };
  const Case cases[] = {{"normal", rig.claw}, {"special", rig.blast}};
  for (const Case& c : cases) {
    const int hp = rig.pc().PUB_GetHP();
    c.volume->SetEnabled(true);
    tw.StepFrames(3);
    // The boss attacks with 30 and the hero's m_VIT is taken off, so that difference is one
    // strike's cost.
    EXPECT_EQ(hp - rig.pc().PUB_GetHP(), 30 - rig.pc().m_VIT) << c.attack;
    EXPECT_FALSE(c.volume->enabled()) << c.attack;
    // Three further steps with the two still overlapping must not cost more HP.
    tw.StepFrames(3);
    EXPECT_EQ(hp - rig.pc().PUB_GetHP(), 30 - rig.pc().m_VIT) << c.attack << ": once";
  }
}

}  // namespace
