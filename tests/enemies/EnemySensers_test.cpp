/*
 * Covers the contacts around ordinary monsters: the hero's weapons hurting them, their attack
 * volume hurting him, and the awareness volume that starts and stops the chase. Create places the
 * monsters, and the tests then move or enable colliders and step the physics so that damage
 * arrives through trigger contacts. Swords and claws are spent by a hit, while the hammer's volume
 * stays on.
 */
#include <gtest/gtest.h>

#include "enemies/MonsterRig.hpp"

namespace {
using enemies::MainEnemyController;
using monstertest::MonsterRig;
using platform::Vec3;

// Monsters placed around the hero, standing still (far from their attack range they would chase).
class Sensers : public ::testing::Test {
 protected:
  void Create(std::vector<Vec3> at) {
    rig.Build([&](platform::Scene& s, MonsterRig& r) {
      // Each position gets a group of its own, because a group keeps just one monster out at a
      // time.
      for (const Vec3& p : at) r.AddMonster(s, r.AddGroup(s, {p}));
    });
    tw.StepFrames(1);
  }
  int HP(size_t i) { return rig.monsters[i].con->m_HP; }
  testworld::TestWorld tw;
  MonsterRig rig{tw};
};

TEST_F(Sensers, SwordSwingThroughTwoMonstersHurtsOnlyTheFirst) {
  Create({Vec3(0.3f, 0, 0.6f), Vec3(-0.3f, 0, 0.6f)});
  rig.pc().m_MLUC = 0;
  // With luck 0 this makes a critical a one in a million chance, so a sword hit costs plain m_ATK.
  rig.pc().m_ClitMax = 1000000;
  rig.pc().m_AttackCnt = 1;
  rig.pc().m_swordCol->transform().SetPosition(Vec3(0, 0, 0.6f));
  rig.pc().m_swordCol->SetEnabled(true);
  tw.StepFrames(1);
  // Monsters start with 30 HP. The two losses are added up because either one may be touched
  // first; a sum of one m_ATK means a single victim.
  EXPECT_EQ((30 - HP(0)) + (30 - HP(1)), rig.pc().m_ATK);
  EXPECT_FALSE(rig.pc().m_swordCol->enabled());
  tw.StepFrames(5);
  EXPECT_EQ((30 - HP(0)) + (30 - HP(1)), rig.pc().m_ATK);
}

// A body still falling takes no blow: the swing goes on to the next thing it touches.
TEST_F(Sensers, ADyingMonsterDoesNotSwallowTheSwing) {
  Create({Vec3(0.3f, 0, 0.6f), Vec3(-0.3f, 0, 0.6f)});
  rig.pc().m_MLUC = 0;
  rig.pc().m_ClitMax = 1000000;
  // Killed without the event that ends the death animation, so the body stays in the sword's way.
  rig.monsters[0].con->PUB_DamegeHit(1000, 0);
  ASSERT_TRUE(rig.monsters[0].con->m_DeathFlag);
  rig.pc().m_AttackCnt = 1;
  rig.pc().m_swordCol->transform().SetPosition(Vec3(0, 0, 0.6f));
  rig.pc().m_swordCol->SetEnabled(true);
  tw.StepFrames(1);
  EXPECT_EQ(30 - HP(1), rig.pc().m_ATK);
  EXPECT_FALSE(rig.pc().m_swordCol->enabled());
}

TEST_F(Sensers, HammerShockwaveHurtsEveryMonsterItTouchesAndStaysOn) {
  Create({Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1)});
  auto& hammer = *rig.pc().m_HammerCol;
  rig.pc().m_Hammer->SetActive(true);
  // Radius 2 reaches all three monsters, which stand 1 unit from the hero.
  static_cast<platform::SphereCollider&>(hammer).radius = 2;
  hammer.SetEnabled(true);
  tw.StepFrames(2);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(HP(i), 30 - rig.pc().m_ATK) << "monster " << i;
  EXPECT_TRUE(hammer.enabled());
}

TEST_F(Sensers, AxeTornadoHurtsTwiceTheAttack) {
  Create({Vec3(1, 0, 0)});
  auto& axe = *rig.pc().m_AxeCol;
  rig.pc().m_Axe->SetActive(true);
  static_cast<platform::SphereCollider&>(axe).radius = 2;
  axe.SetEnabled(true);
  tw.StepFrames(2);
  EXPECT_EQ(HP(0), 30 - 2 * rig.pc().m_ATK);
}

TEST_F(Sensers, AttackVolumeTouchingTheHeroTwiceInOneSwingHurtsOnce) {
  Create({Vec3(0, 0, 1)});
  auto& m = rig.monsters[0];
  m.claw->transform().SetLocalPosition(Vec3(0));  // turning does not carry it off the hero
  m.claw->size = Vec3(1.5f);
  // Opens the attack volume as the clip's event would; the hit closes it again, so the steps that
  // follow cost nothing until the next start event.
  m.con->ANM_AttackStart();
  tw.StepFrames(1);
  EXPECT_EQ(rig.pc().m_HP, 60 - 10);
  EXPECT_FALSE(m.claw->enabled());
  tw.StepFrames(3);
  EXPECT_EQ(rig.pc().m_HP, 60 - 10);
  m.con->ANM_AttackStart();  // the next swing
  tw.StepFrames(1);
  EXPECT_EQ(rig.pc().m_HP, 60 - 20);
}

// Awareness, not range, decides: a hero inside the attack range but outside the awareness volume
// is left alone.
TEST_F(Sensers, LeavingTheAwarenessVolumeStopsTheChaseEvenWithinAttackRange) {
  Create({Vec3(0, 0, 2.5f)});
  auto& m = rig.monsters[0];
  // The hero will stand 12 units off, inside this range but outside the awareness volume, so the
  // two rules give different answers.
  m.con->stopDistance = 30;
  tw.StepFrames(2);
  ASSERT_TRUE(m.con->m_isHit);
  EXPECT_TRUE(m.con->m_AttackFrame);
  // Ends the attack under way, so that it cannot be what holds the monster in place afterwards.
  m.con->ANM_AttackEnd();
  rig.hero.hero->transform().SetPosition(Vec3(12, 0, 2.5f));  // beside it, beyond the 8-unit sight, within 30
  tw.StepFrames(2);
  EXPECT_FALSE(m.con->m_isHit);
  const platform::Quat facing = m.root->transform().rotation();
  tw.StepFrames(10);
  // A dot product of 1 between two unit rotations means the same facing.
  EXPECT_NEAR(glm::dot(m.root->transform().rotation(), facing), 1, 1e-5f) << "it no longer turns to aim";
}

TEST_F(Sensers, AwarenessAndDamageIgnoreOtherTags) {
  // The hero is 20 units away, beyond the awareness radius, so the stranger is the one thing that
  // could trigger it.
  Create({Vec3(0, 0, 20)});
  auto& m = rig.monsters[0];
  platform::GameObject& stranger = tw.scene().CreateObject("Stranger");
  stranger.SetTag("Arrow");
  stranger.AddComponent<platform::SphereCollider>().isTrigger = true;
  stranger.transform().SetPosition(Vec3(0, 0, 20));
  tw.StepFrames(2);
  EXPECT_FALSE(m.con->m_isHit);
  EXPECT_EQ(HP(0), 30);
}

}  // namespace
