/*
 * Checks which monster the hero locks on to, and what the panel and marker show, by moving
 * monsters in and out of his lock-on box in a simulated world. Monsters are built far away and
 * teleported in one at a time, with a frame stepped after each move so that the controller has
 * seen it before the test reads its target. The rig must therefore be built before a monster is
 * moved, and the order of the moves is the order of entry. A separate test at the end uses the
 * same rig to check that the hero's weapons and arrows leave his examine target alone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "enemies/MonsterRig.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/Slider.hpp"
#include "player/MainPlayerController.hpp"
#include "player/PlayerEventSenser.hpp"

namespace {
using enemies::MainEnemyController;
using monstertest::Monster;
using monstertest::MonsterRig;
using platform::Vec3;

constexpr Vec3 kAway(60, 0, 60);  // outside the hero's 6-unit lock-on box and every awareness volume

// Monsters wait far away, standing still, and are walked into the hero's lock-on box one by one.
class LockOn : public ::testing::Test {
 protected:
  void Create(int count) {
    platform::Input::Of(tw.world());
    // Each monster gets a group of its own, spaced along x: three of them spawn at x = 60, 64 and
    // 68. moveSpeed is 0 so that a monster stays exactly where Bring puts it and the distances in
    // the tests hold.
    rig.Build([&](platform::Scene& s, MonsterRig& r) {
      for (int i = 0; i < count; ++i)
        r.AddMonster(s, r.AddGroup(s, {kAway + Vec3(4.0f * i, 0, 0)}, 1, 1), [](MainEnemyController& c) {
          c.moveSpeed = 0;
          c.m_MonsterType = 1;
        });
    });
    tw.StepFrames(1);
  }
  // Writes the position directly, so the monster crosses no ground in between, then steps one
  // frame so that entering or leaving the box has taken effect when the caller asserts.
  void Bring(size_t i, Vec3 at) {
    rig.monsters[i].root->transform().SetPosition(at);
    tw.StepFrames(1);
  }
  platform::GameObject* Target() { return rig.pc().m_Enemy.Get(); }
  platform::GameObject* Root(size_t i) { return rig.monsters[i].root; }
  // The panel rests at x = -147 while a target is held and at 200 with none. It slides between the
  // two, so tests let 0.55 to 0.6 seconds pass before expecting either value.
  float PanelX() { return rig.hero.panel->anchoredPosition.x; }
  testworld::TestWorld tw;
  MonsterRig rig{tw};
};

TEST_F(LockOn, FirstMonsterInIsTheTargetWithItsNameAndHpOnThePanel) {
  tw.store().SetInt("LANG", 1);
  Create(2);
  rig.monsters[0].con->m_HP = 21;  // hurt before the lock-on
  Bring(0, Vec3(0, 0, 2.5f));
  Bring(1, Vec3(0, 0, 1.5f));
  EXPECT_EQ(Target(), Root(0)) << "the nearer one came second and is ignored";
  EXPECT_EQ(rig.pc().m_mnNameText->text(), "Grimm Ratz");
  EXPECT_EQ(rig.pc().m_mnHPText->text(), "21 / 30");
  EXPECT_FLOAT_EQ(rig.pc().m_mnHPGage->maxValue, 30);
  EXPECT_FLOAT_EQ(rig.pc().m_mnHPGage->value(), 21);
  EXPECT_EQ(rig.hero.lockOn->parent(), Root(0));
  EXPECT_TRUE(rig.hero.lockOn->activeSelf());
  tw.AdvanceSeconds(0.55f);
  EXPECT_FLOAT_EQ(PanelX(), -147);
}

// The replacement is chosen by distance, not by order of entry: monster 1 came in before monster 2
// but stands 2.8 away against 1.5. No frame is stepped between the hit and the first checks, so
// the new target, marker and panel text must be in place when PUB_DamegeHit returns.
TEST_F(LockOn, KillingHitShowsZeroHpThenTheNearestMonsterLeftIsTaken) {
  Create(3);
  Bring(0, Vec3(0, 0, 1.5f));
  Bring(1, Vec3(0, 0, 2.8f));
  Bring(2, Vec3(1.5f, 0, 0));
  ASSERT_EQ(Target(), Root(0));
  rig.monsters[0].con->m_HP = 5;
  rig.monsters[0].con->PUB_DamegeHit(8, MainEnemyController::kAxeHit);
  EXPECT_EQ(Target(), Root(2)) << "the nearest one still inside";
  EXPECT_EQ(rig.hero.lockOn->parent(), Root(2));
  EXPECT_EQ(rig.pc().m_mnHPText->text(), "30 / 30");
  tw.AdvanceSeconds(0.6f);
  EXPECT_FLOAT_EQ(PanelX(), -147);
}

// The monster's own m_HP is allowed to drop below zero; the floor applies to what the panel shows.
// With nobody left in the box the target becomes null and the panel slides out to 200.
TEST_F(LockOn, PanelNeverShowsNegativeHp) {
  Create(1);
  Bring(0, Vec3(0, 0, 1.5f));
  rig.monsters[0].con->m_HP = 5;
  rig.monsters[0].con->PUB_DamegeHit(100, MainEnemyController::kHammerHit);
  EXPECT_LT(rig.monsters[0].con->m_HP, 0);
  EXPECT_EQ(rig.pc().m_mnHPText->text(), "0 / 30");
  EXPECT_FLOAT_EQ(rig.pc().m_mnHPGage->value(), 0);
  EXPECT_EQ(Target(), nullptr);
  tw.AdvanceSeconds(0.6f);
  EXPECT_FLOAT_EQ(PanelX(), 200);
}

TEST_F(LockOn, AnotherMonsterLeavingKeepsTheLockWithoutAFlicker) {
  Create(2);
  Bring(0, Vec3(0, 0, 1.5f));
  Bring(1, Vec3(0, 0, -1.5f));
  tw.AdvanceSeconds(0.6f);
  ASSERT_EQ(Target(), Root(0));
  Bring(1, kAway);
  EXPECT_EQ(Target(), Root(0));
  // Releasing and retaking the same target would start the slide, and five frames later x would be
  // off -147. Checking the target alone would miss that.
  tw.StepFrames(5);
  EXPECT_FLOAT_EQ(PanelX(), -147) << "the panel never slid out";
  Bring(0, kAway);
  EXPECT_EQ(Target(), nullptr);
}

// The lock is released whenever the disabled monster is the target, aware of the hero or not.
TEST_F(LockOn, DisabledTargetReleasesTheLockEvenWhenNotAware) {
  Create(1);
  Bring(0, Vec3(0, 0, 1.5f));
  ASSERT_EQ(Target(), Root(0));
  // Clears the awareness flag first, so the release cannot depend on the monster having noticed
  // the hero.
  rig.monsters[0].con->m_isHit = false;
  // The parent is switched off, not the monster itself, so the release has to work when the
  // monster goes inactive through its parent. It must also happen at once, as no frame is stepped
  // before the checks.
  Root(0)->parent()->SetActive(false);
  EXPECT_EQ(Target(), nullptr);
  EXPECT_FALSE(rig.hero.lockOn->activeSelf());
  // The marker has to leave the monster: as its child it would be hidden along with it, or
  // destroyed with it.
  EXPECT_NE(rig.hero.lockOn->parent(), Root(0));
}

// A monster destroyed, disabled or respawned while it is the target, only inside the sensor, or in
// the middle of its attack: the lock is released, the next monster in range is taken, and nothing
// keeps a reference to what has gone.
TEST_F(LockOn, MonsterGoneInEveryWayReleasesAndTheNextIsTaken) {
  enum Who { kTarget, kInsideOnly };
  struct Case {
    const char* how;
    Who who;
    bool midAttack;
    std::function<void(testworld::TestWorld&, Monster&)> gone;
  };
  auto destroy = [](testworld::TestWorld& w, Monster& m) {
    w.scene().Destroy(*m.root);
    w.StepFrames(1);
  };
  auto disable = [](testworld::TestWorld&, Monster& m) { m.root->parent()->SetActive(false); };
  // Kills the monster, then calls ANM_DieEnd directly instead of waiting for a death clip to
  // finish. The same object comes back to life elsewhere, so a check for a destroyed or inactive
  // target would not notice that it has gone.
  auto respawn = [](testworld::TestWorld& w, Monster& m) {
    m.con->PUB_DamegeHit(1000, MainEnemyController::kHammerHit);
    m.con->ANM_DieEnd();
    w.AdvanceSeconds(1.1f);  // the group sends it out again, at its far spawn point
  };
  const Case cases[] = {
      {"destroyed target", kTarget, false, destroy},
      {"destroyed target mid-attack", kTarget, true, destroy},
      {"disabled target (area off)", kTarget, false, disable},
      {"disabled target mid-attack", kTarget, true, disable},
      {"respawned target", kTarget, false, respawn},
      {"destroyed, only inside", kInsideOnly, false, destroy},
      {"disabled, only inside", kInsideOnly, false, disable},
      {"respawned, only inside", kInsideOnly, true, respawn},
  };
  // Each case builds its own world and rig, so nothing left by one removal can affect the next;
  // the fixture's own rig is not built here.
  for (const Case& c : cases) {
    testworld::TestWorld world;
    platform::Input::Of(world.world());
    MonsterRig r(world);
    r.Build([](platform::Scene& s, MonsterRig& m) {
      for (int i = 0; i < 3; ++i)
        m.AddMonster(s, m.AddGroup(s, {kAway + Vec3(4.0f * i, 0, 0)}, 1, 1),
                     [](MainEnemyController& e) { e.moveSpeed = 0; });
    });
    world.StepFrames(1);
    auto bring = [&](size_t i, Vec3 at) {
      r.monsters[i].root->transform().SetPosition(at);
      world.StepFrames(1);
    };
    bring(0, Vec3(0, 0, 1.5f));   // the target
    bring(1, Vec3(0, 0, -2.5f));  // inside, farther
    bring(2, Vec3(2, 0, 0));      // inside, nearer
    ASSERT_EQ(r.pc().m_Enemy.Get(), r.monsters[0].root) << c.how;
    // Monster 0 is the target and monster 2 merely stands inside. Monster 1 is never the one
    // removed, which leaves it free for the final check.
    const size_t goneIndex = c.who == kTarget ? 0 : 2;
    Monster gone = r.monsters[goneIndex];
    if (c.midAttack) gone.con->ANM_AttackStart();
    c.gone(world, gone);
    world.StepFrames(1);
    // HP is read after the removal, then compared ten frames later, so a hit volume left live by
    // an interrupted attack would show up as lost HP.
    const int hp = r.pc().m_HP;
    world.StepFrames(10);
    // If the target went, monster 2 at distance 2 wins over monster 1 at 2.5. If monster 2 went,
    // the lock stays on monster 0.
    platform::GameObject* expected = c.who == kTarget ? r.monsters[2].root : r.monsters[0].root;
    EXPECT_EQ(r.pc().m_Enemy.Get(), expected) << c.how;
    ASSERT_NE(world.scene().Find("LockOn"), nullptr) << c.how << ": the marker survives its target";
    EXPECT_EQ(r.hero.lockOn->parent(), expected) << c.how;
    EXPECT_EQ(r.pc().m_HP, hp) << c.how << ": nothing gone can still hit";
    // The next release (the new target leaving) must take the last one, never the gone one.
    expected->transform().SetPosition(kAway + Vec3(0, 0, 20));
    world.StepFrames(2);
    // Both kinds of case end on monster 1: of the three, one was removed and the other has just
    // been moved out of the box.
    EXPECT_EQ(r.pc().m_Enemy.Get(), r.monsters[1].root) << c.how;
  }
}

}  // namespace

namespace {

// The hero's own swings and arrows crossing the examine sensor never withdraw the target.
TEST(EventSenser, OwnHitVolumesAndArrowsNeverClearTheExamineTarget) {
  testworld::TestWorld tw;
  platform::Input::Of(tw.world());
  MonsterRig rig(tw);
  platform::BoxCollider* sign = nullptr;
  rig.Build([&](platform::Scene& s, MonsterRig&) {
    // The sensor is a child of the hero, so his own weapons and arrows start out close to it and
    // can enter and leave its volume.
    platform::GameObject& sensor = s.CreateObject("EventSenser", rig.hero.hero);
    sensor.AddComponent<platform::SphereCollider>().isTrigger = true;
    sensor.AddComponent<player::PlayerEventSenser>();
    platform::GameObject& post = s.CreateObject("Sign");
    post.SetTag("BaseEvent");
    sign = &post.AddComponent<platform::BoxCollider>();
    sign->isTrigger = true;
  });
  tw.StepFrames(2);
  ASSERT_EQ(rig.pc().m_SerchObj.Get(), &sign->gameObject());
  platform::GameObject* parts[] = {rig.pc().m_Sword, rig.pc().m_Axe};
  // Each weapon is enabled for a frame and then moved 30 units away, so the sensor can see it
  // enter and leave. Its leaving must not be mistaken for the sign's.
  for (platform::GameObject* part : parts) {
    part->SetActive(true);
    part->GetComponent<platform::Collider>()->SetEnabled(true);
    tw.StepFrames(1);
    part->transform().SetPosition(Vec3(0, 0, 30));  // swung out of the sensor
    tw.StepFrames(1);
    EXPECT_EQ(rig.pc().m_SerchObj.Get(), &sign->gameObject()) << part->name();
  }
  // Looses an arrow without drawing the bow first; the second that follows gives it time to fly
  // clear of the sensor.
  rig.pc().ANM_BowActionEnd();
  tw.AdvanceSeconds(1);
  EXPECT_EQ(rig.pc().m_SerchObj.Get(), &sign->gameObject()) << "arrow";
}

}  // namespace
