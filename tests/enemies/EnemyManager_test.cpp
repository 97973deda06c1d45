/*
 * Exercises the group manager that sends monsters out one at a time and brings them back after a
 * drawn delay. Each test builds a group with spawn points and a delay range, takes a step so that
 * the first monster appears, then kills or destroys it and counts how many are out as time passes.
 */
#include <gtest/gtest.h>

#include "enemies/MonsterRig.hpp"

namespace {
using enemies::MainEnemyController;
using monstertest::Group;
using monstertest::MonsterRig;
using platform::Vec3;

class Respawn : public ::testing::Test {
 protected:
  testworld::TestWorld tw;
  MonsterRig rig{tw};
  // A monster counts as out when it is active and still parented to the group's root.
  int OutCount(const Group& g) {
    int n = 0;
    for (auto& m : rig.monsters)
      if (m.root->parent() == g.root && m.root->activeSelf()) ++n;
    return n;
  }
  // Runs a whole death at once: 1000 damage by hammer, which involves no critical roll, then the
  // event that ends the death animation.
  void KillOut(const Group& g) {
    auto* m = rig.Out(g);
    ASSERT_NE(m, nullptr);
    m->con->PUB_DamegeHit(1000, MainEnemyController::kHammerHit);
    m->con->ANM_DieEnd();
  }
};

TEST_F(Respawn, OneMonsterComesBackAtItsPointAfterADelayInTheRange) {
  rig.Build(
      [](platform::Scene& s, MonsterRig& r) { r.AddMonster(s, r.AddGroup(s, {Vec3(30, 0, 30)}, 2, 3)); });
  tw.StepFrames(1);
  const Group& g = rig.groups[0];
  ASSERT_EQ(OutCount(g), 1);
  EXPECT_NEAR(glm::distance(rig.monsters[0].root->transform().position(), Vec3(30, 0, 30)), 0, 0.6f);
  for (int round = 0; round < 5; ++round) {
    // Moved far from its point, so the later position check proves that the return placed it
    // there.
    rig.monsters[0].root->transform().SetPosition(Vec3(0, 0, 50));
    KillOut(g);
    // Read after the kill, because this is the delay the coming return waits for.
    const float delay = g.manager->m_Interval;
    EXPECT_GE(delay, 2.0f);
    EXPECT_LE(delay, 3.0f);
    float waited = 0;
    // The 5 second cap ends the loop if nothing comes back.
    while (OutCount(g) == 0 && waited < 5) {
      tw.StepFrames(1);
      waited += platform::Clock::kFixedStep;
    }
    EXPECT_NEAR(waited, delay, 0.05f) << "round " << round;
    EXPECT_NEAR(glm::distance(rig.monsters[0].root->transform().position(), Vec3(30, 0, 30)), 0, 0.6f);
    EXPECT_EQ(rig.monsters[0].con->m_HP, rig.monsters[0].con->m_MAXHP) << "back alive with new stats";
  }
}

TEST_F(Respawn, AGroupNeverHasTwoMonstersOut) {
  rig.Build([](platform::Scene& s, MonsterRig& r) {
    auto& g = r.AddGroup(s, {Vec3(30, 0, 30), Vec3(-30, 0, 30), Vec3(30, 0, -30)}, 0.5f, 1);
    for (int i = 0; i < 3; ++i) r.AddMonster(s, g);
  });
  tw.StepFrames(1);
  const Group& g = rig.groups[0];
  for (int round = 0; round < 12; ++round) {
    EXPECT_EQ(OutCount(g), 1);
    KillOut(g);
    EXPECT_EQ(OutCount(g), 0);
    // Longer than the largest delay of 1 second, so the next monster is out before the next round.
    tw.AdvanceSeconds(1.1f);
  }
  EXPECT_EQ(OutCount(g), 1);
}

TEST_F(Respawn, MonsterRemovedWhileOutCountsAsDeadAndIsNeverSentAgain) {
  rig.Build([](platform::Scene& s, MonsterRig& r) {
    auto& g = r.AddGroup(s, {Vec3(30, 0, 30)}, 0.5f, 0.5f);
    for (int i = 0; i < 2; ++i) r.AddMonster(s, g);
  });
  tw.StepFrames(1);
  const Group& g = rig.groups[0];
  auto* out = rig.Out(g);
  ASSERT_NE(out, nullptr);
  platform::GameObject* removed = out->root;
  tw.scene().Destroy(*removed);
  // The rig's entry still points at the destroyed object, and OutCount follows that pointer, so
  // the entry goes first.
  rig.monsters.erase(
      std::find_if(rig.monsters.begin(), rig.monsters.end(), [&](auto& m) { return m.root == removed; }));
  for (int round = 0; round < 4; ++round) {
    tw.AdvanceSeconds(0.6f);
    ASSERT_EQ(OutCount(g), 1) << "round " << round;
    KillOut(g);
  }
}
}  // namespace
