/*
 * Tests the hero's fighting by calling his button and animation-event handlers directly, so that
 * the test, not a clip, decides when a swing starts, strikes and ends. The usual order is to
 * choose a weapon, end the draw, act, then open and close the strike; an action asked for while
 * another is running is refused. Where time matters the world is stepped in frames of 0.02
 * seconds. Tests that run through a table of cases build a new world for each row, because HP, MP
 * and stored values would otherwise carry over.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "boot/SaveKeys.hpp"
#include "enemies/MonsterRig.hpp"
#include "hub/MainMagicBallWindow.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/VirtualCamera.hpp"
#include "platform/ui/Slider.hpp"
#include "player/MainPlayerController.hpp"

namespace {
namespace keys = boot::keys;
using enemies::MainEnemyController;
using monstertest::MonsterRig;
using platform::Vec3;
using player::MainPlayerController;

class Combat : public ::testing::Test {
 protected:
  // The hero alone, or with monsters at the given places (each in a group of its own).
  void Create(std::vector<Vec3> monsters = {}) {
    platform::Input::Of(tw.world());
    rig.Build([&](platform::Scene& s, MonsterRig& r) {
      for (const Vec3& p : monsters) r.AddMonster(s, r.AddGroup(s, {p}));
    });
    tw.StepFrames(1);
  }
  MainPlayerController& pc() { return *rig.hero.pc; }
  std::string HeroState() { return rig.hero.hero->GetComponent<platform::Animator>()->currentStateName(); }
  int SwordCnt() {
    auto* a = rig.hero.hero->GetComponent<platform::Animator>();
    return a->GetInteger(a->ParameterId("sword_cnt"));
  }
  bool Bool(const char* name) {
    auto* a = rig.hero.hero->GetComponent<platform::Animator>();
    return a->GetBool(a->ParameterId(name));
  }
  // Leaves the hero with the sword out and ready. ANM_ActionEnd closes the draw, so that the next
  // PUB_Action counts as a swing.
  void DrawSword() {
    pc().BTN_Attack();
    pc().ANM_UnSheathe();
    pc().ANM_ActionEnd();
  }
  testworld::TestWorld tw;
  MonsterRig rig{tw};
};

// The first row is 10 - 4 = 6, leaving 24 of 30. Damage below VIT may cost 0 or 1, which is why a
// set of results is accepted. INT_MAX against a VIT of -5 would pass the top of int if simply
// subtracted, and a wrapped negative result would heal instead of kill.
TEST_F(Combat, DamageTakenLessVitWithHitReaction) {
  struct Case {
    int dm, vit, hp;
    std::set<int> left;  // the HP the hit may leave
  };
  const Case cases[] = {
      {10, 4, 30, {24}},       // 6 shown
      {10, 12, 30, {29, 30}},  // below VIT: 0 or 1, never a heal
      {10, 10, 30, {30}},      // exactly VIT: 0
      {INT_MAX, -5, 30, {0}},  // never overflows
      {INT_MIN, 0, 30, {29, 30}},
  };
  for (const Case& c : cases) {
    testworld::TestWorld world;
    MonsterRig r(world);
    r.Build([](platform::Scene&, MonsterRig&) {});
    world.StepFrames(1);
    MainPlayerController& hero = *r.hero.pc;
    hero.m_VIT = c.vit;
    hero.m_HP = c.hp;
    hero.PUB_Damege(c.dm, true);
    EXPECT_TRUE(c.left.count(hero.m_HP)) << c.dm << " against VIT " << c.vit << " left " << hero.m_HP;
    // The stored HP must follow each hit at once. The default of -1 makes a missing key fail the
    // check.
    EXPECT_EQ(world.store().GetInt(keys::HP, -1), hero.m_HP);
    EXPECT_EQ(hero.m_HPText->text(), std::to_string(hero.m_HP) + " / 60");
  }
}

// All three hits cost 10 - 4 = 6, taking 30 down to 12. Passing false or rolling suppresses only
// the reaction, not the damage.
TEST_F(Combat, DamageShowsAndPlaysHitUnlessRollingOrAskedNot) {
  Create();
  pc().m_VIT = 4;
  pc().m_HP = 30;
  pc().PUB_Damege(10, true);
  EXPECT_TRUE(rig.hero.Showing("6"));
  EXPECT_EQ(HeroState(), "Hit");
  auto* a = rig.hero.hero->GetComponent<platform::Animator>();
  // Takes the animator out of "Hit", so that a reaction to the next blow would be visible.
  a->Play(a->StateId("NonTree"));
  pc().PUB_Damege(10, false);  // a fire wall
  EXPECT_EQ(HeroState(), "NonTree");
  pc().m_RollExec = true;
  pc().PUB_Damege(10, true);
  EXPECT_EQ(HeroState(), "NonTree");
  EXPECT_EQ(pc().m_HP, 12);
}

TEST_F(Combat, NoDamageDuringEventsOrWhenDead) {
  Create();
  pc().m_EventOn = true;
  pc().PUB_Damege(50, true);
  EXPECT_EQ(pc().m_HP, 60);
  pc().m_EventOn = false;
  // 70 is enough to kill from 60 HP even after VIT has taken its share.
  pc().PUB_Damege(70, true);
  ASSERT_TRUE(pc().m_GameOver);
  // Counts what is on display before the extra blow: a dead hero must not get another damage
  // number.
  const auto shown = rig.hero.Shown().size();
  pc().PUB_Damege(5, true);
  EXPECT_EQ(rig.hero.Shown().size(), shown);
}

// Death comes in two stages. PUB_Damege itself sets the state, raises the camera and shuts off the
// sword; the stored death count and the game-over window wait for ANM_GameOver.
TEST_F(Combat, FatalHitDiesWithTheDeathCameraAndTheWindowOpensAtTheClipsEnd) {
  Create();
  pc().m_HP = 5;
  pc().m_AttackOn = true;
  pc().m_swordCol->SetEnabled(true);
  pc().PUB_Damege(9, true);
  EXPECT_EQ(pc().m_HP, 0);
  EXPECT_TRUE(pc().m_GameOver);
  EXPECT_EQ(HeroState(), "GameOver");  // not "Hit": he is already dead
  EXPECT_EQ(pc().m_Vcam->priority, 50);
  EXPECT_FALSE(pc().m_swordCol->enabled());
  EXPECT_FALSE(pc().m_AttackOn);
  EXPECT_FALSE(rig.hero.gameOver->isOn());
  pc().ANM_GameOver();
  EXPECT_EQ(tw.store().GetInt(keys::Die, 0), 1);
  EXPECT_TRUE(rig.hero.gameOver->isOn());
}

// Revival gives back three tenths: 18 of 60 HP and 3 of 10 MP. The sword was out when he died, so
// he must come back in its idle state, and the death count must stay at 1.
TEST_F(Combat, RevivalAtLevelOneGivesEighteenHPAndThreeMPAndStandsInTheStatesIdle) {
  Create();
  DrawSword();
  pc().PUB_Damege(100, true);
  pc().ANM_GameOver();
  // Set to false beforehand, so that finding it true later proves the revival restored it.
  rig.hero.ball->m_UseOk = false;
  pc().PUB_RebornParm();
  EXPECT_EQ(pc().m_HP, 18);
  EXPECT_EQ(pc().m_MP, 3);
  EXPECT_EQ(tw.store().GetInt(keys::HP, -1), 18);
  EXPECT_EQ(tw.store().GetInt(keys::MP, -1), 3);
  EXPECT_FALSE(pc().m_GameOver);
  EXPECT_EQ(pc().m_Vcam->priority, 0);
  EXPECT_EQ(HeroState(), "SwordTree");
  EXPECT_TRUE(rig.hero.ball->m_UseOk);
  EXPECT_EQ(tw.store().GetInt(keys::Die, 0), 1);
  pc().PUB_Action();
  EXPECT_TRUE(Bool("atack1")) << "he fights again";
}

TEST_F(Combat, ComboIndicesRunZeroToMaxThenStartOver) {
  struct Case {
    int medal;
    std::vector<int> indices;
  };
  // Without a medal the highest index is 2; with medal 18 it is 3. Each list runs past its highest
  // index to show the return to 0.
  const Case cases[] = {{-1, {0, 1, 2, 0, 1}}, {18, {0, 1, 2, 3, 0}}};  // 18: the combo medal
  for (const Case& c : cases) {
    testworld::TestWorld world;
    MonsterRig r(world);
    world.store().SetInt(keys::SetMedal, c.medal);
    r.Build([](platform::Scene&, MonsterRig&) {});
    world.StepFrames(1);
    MainPlayerController& hero = *r.hero.pc;
    hero.BTN_Attack();
    hero.ANM_UnSheathe();
    hero.ANM_ActionEnd();
    // Each new tap follows ANM_AttackEnd directly, before ANM_AttackMotionEnd, so it still falls
    // within the combo.
    for (int expected : c.indices) {
      hero.PUB_Action();
      EXPECT_EQ(hero.m_AttackCnt, expected);
      hero.ANM_AttackStart();
      EXPECT_TRUE(hero.m_swordCol->enabled());
      EXPECT_TRUE(hero.m_SlashEf[static_cast<size_t>(expected)]->IsPlaying());
      hero.ANM_AttackEnd();
      EXPECT_FALSE(hero.m_swordCol->enabled());
    }
    // The lists stop at 1 and 0, so a combo that simply carried on would give 2 or 1 here.
    hero.ANM_AttackMotionEnd();
    hero.PUB_Action();
    EXPECT_EQ(hero.m_AttackCnt, 0) << "a pause past the recovery starts over";
  }
}

TEST_F(Combat, TapDuringASwingDoesNothingUntilItsStrikeEnds) {
  Create();
  // With auto mode off, m_AttackCnt can only move through the taps made here.
  pc().PUB_SetAutoMode(false);
  DrawSword();
  pc().PUB_Action();
  pc().PUB_Action();
  EXPECT_EQ(pc().m_AttackCnt, 0);
  pc().ANM_AttackEnd();
  pc().PUB_Action();
  EXPECT_EQ(pc().m_AttackCnt, 1);
}

// At 2.8 units the target is beyond the reach of 2, so the tap starts a step instead of a swing.
// One frame covers 11 * 0.02 = 0.22 units, and the 0.8 to close takes four frames, well within the
// ten stepped. The swing that follows is the first of the combo, index 0.
TEST_F(Combat, StepInAtElevenUnitsASecondToATargetFartherThanTwo) {
  Create({Vec3(0, 0, 2.8f)});
  DrawSword();
  tw.StepFrames(2);
  ASSERT_TRUE(pc().m_Enemy) << "the monster is inside the 6-unit lock-on box";
  // Holds the monster still, so the distance measured is the hero's own movement.
  rig.monsters[0].con->moveSpeed = 0;
  pc().PUB_Action();
  EXPECT_TRUE(pc().m_AttackDist);
  EXPECT_EQ(HeroState(), "Step");
  const Vec3 start = rig.hero.hero->transform().position();
  tw.StepFrames(1);
  EXPECT_NEAR(glm::distance(rig.hero.hero->transform().position(), start), 11 * 0.02f, 0.03f);
  tw.StepFrames(10);
  EXPECT_FALSE(pc().m_AttackDist);
  EXPECT_EQ(HeroState(), "Attack1");
  EXPECT_EQ(pc().m_AttackCnt, 0);
  EXPECT_LE(
      glm::distance(rig.hero.hero->transform().position(), rig.monsters[0].root->transform().position()),
      2.05f);
}

// The clip's end event arrives before any frame has moved him, with the target still out of reach.
// The step must give way to the swing anyway, or he would stay stuck in it.
TEST_F(Combat, StepInNeverOutlastsItsClip) {
  Create({Vec3(0, 0, 2.8f)});
  DrawSword();
  tw.StepFrames(2);
  pc().PUB_Action();
  ASSERT_TRUE(pc().m_AttackDist);
  pc().ANM_SwordStepEND();
  EXPECT_FALSE(pc().m_AttackDist);
  EXPECT_EQ(HeroState(), "Attack1");
}

TEST_F(Combat, AutoAttackKeepsSwingingAtTheTargetWhileStanding) {
  Create({Vec3(0, 0, 1.5f)});
  DrawSword();
  tw.StepFrames(2);
  ASSERT_TRUE(pc().m_Enemy);
  pc().PUB_Action();
  EXPECT_TRUE(pc().m_AttackOn);
  pc().ANM_AttackStart();
  pc().ANM_AttackEnd();
  tw.StepFrames(1);
  EXPECT_EQ(pc().m_AttackCnt, 1) << "the physics step swung again by itself";
}

// Standing in an examine volume with a target locked on, the automatic swing still swings: only
// the player's own tap examines.
TEST_F(Combat, AutoAttackNeverTakesTheExamineBranch) {
  Create({Vec3(0, 0, 1.5f)});
  DrawSword();
  tw.StepFrames(2);
  platform::GameObject& door = tw.scene().CreateObject("Sign");
  door.SetTag("BaseEvent");
  auto& volume = door.AddComponent<platform::BoxCollider>();
  volume.isTrigger = true;  // an examine volume, not a wall that would push him off his target
  // Hands the volume to the controller directly, without a sensor in the scene.
  pc().PUB_EventHit(volume);
  // Set by hand because a tap here would examine the sign instead of starting the attack.
  pc().m_AttackOn = true;
  for (int i = 0; i < 3; ++i) {
    tw.StepFrames(1);
    pc().ANM_AttackStart();
    pc().ANM_AttackEnd();
  }
  // Three frames give three swings, indices 0, 1 and 2. An examine in place of any of them would
  // leave the count lower.
  EXPECT_EQ(pc().m_AttackCnt, 2);
  EXPECT_TRUE(pc().m_SerchObj);
}

// The stick breaking off a swing under auto-attack frees the input and sheathes the blade's volume.
TEST_F(Combat, BreakingOffAnAttackClearsTheBusyFlagAndTheSwordVolume) {
  Create();
  DrawSword();
  pc().PUB_Action();
  pc().ANM_AttackStart();
  ASSERT_TRUE(pc().m_ActionFrame);
  tw.HoldStick(platform::Vec2(1, 0));
  tw.StepFrames(2);
  tw.ReleaseStick();
  tw.StepFrames(1);
  EXPECT_FALSE(pc().m_ActionFrame);
  EXPECT_FALSE(pc().m_swordCol->enabled());
  // -1 means no swing is in progress, so the next tap begins at index 0 instead of continuing the
  // broken combo.
  EXPECT_EQ(pc().m_AttackCnt, -1);
  pc().PUB_Action();
  EXPECT_EQ(pc().m_AttackCnt, 0) << "the next tap is taken";
}

// Starting from 10 MP, the first use leaves 8 for the hammer or axe and 9 for the bow. A later use
// must end at exactly 0, never below. With nothing left, the action is refused: m_MPCharge appears
// and the hero is not left marked as busy.
TEST_F(Combat, ToolsCostTheirMpAndTheLastPointStillPays) {
  struct Case {
    void (MainPlayerController::*button)();
    const char* use;
    int cost;
  };
  const Case cases[] = {{&MainPlayerController::BTN_Hammer, "Hammer", 2},
                        {&MainPlayerController::BTN_Axe, "Axe", 2},
                        {&MainPlayerController::BTN_Bow, "Bow", 1}};
  for (const Case& c : cases) {
    testworld::TestWorld world;
    MonsterRig r(world);
    r.Build([](platform::Scene&, MonsterRig&) {});
    world.StepFrames(1);
    MainPlayerController& hero = *r.hero.pc;
    (hero.*c.button)();
    hero.ANM_ActionEnd();
    hero.PUB_Action();
    EXPECT_EQ(hero.m_MP, 10 - c.cost) << c.use;
    auto* a = r.hero.hero->GetComponent<platform::Animator>();
    EXPECT_TRUE(a->GetBool(a->ParameterId(c.use))) << c.use;
    hero.ANM_ActionEnd();
    hero.PUB_UpdateMP(10 - 1);
    hero.PUB_Action();
    EXPECT_EQ(hero.m_MP, 0) << c.use;
    hero.ANM_ActionEnd();
    hero.PUB_Action();
    EXPECT_TRUE(hero.m_MPCharge->activeSelf()) << c.use;
    EXPECT_FALSE(hero.m_ActionFrame) << c.use;
  }
}

// The volume outlives the action: the "Hammer" flag is already cleared while the collider is still
// on. The checks at 0.28 and 0.32 seconds sit on either side of the 0.3 limit.
TEST_F(Combat, HammerVolumeIsLiveForThreeTenthsOfASecond) {
  Create();
  pc().BTN_Hammer();
  pc().ANM_ActionEnd();
  pc().PUB_Action();
  pc().ANM_HammerStart();
  pc().ANM_HammerActionEnd();
  EXPECT_TRUE(pc().m_HammerCol->enabled());
  EXPECT_TRUE(pc().m_HammerEF->IsPlaying());
  EXPECT_FALSE(Bool("Hammer"));
  tw.AdvanceSeconds(0.28f);
  EXPECT_TRUE(pc().m_HammerCol->enabled());
  tw.AdvanceSeconds(0.04f);
  EXPECT_FALSE(pc().m_HammerCol->enabled());
}

TEST_F(Combat, ArrowsFlyFromTheShotPositionAndAreReusedOnceTheQuiverIsMade) {
  Create();
  pc().m_ShotPos->SetLocalPosition(Vec3(0, 1, 0.5f));
  // All twelve shots are fired without a frame in between, so the last four must take over arrows
  // that are still out.
  for (int i = 0; i < 12; ++i) pc().ANM_BowActionEnd();
  EXPECT_EQ(rig.hero.arrowsMade, 8);
  std::vector<platform::GameObject*> arrows;
  tw.scene().FindAllWithTag("Arrow", arrows);
  EXPECT_EQ(arrows.size(), 8u);
  const Vec3 at = arrows[0]->transform().position();
  tw.StepFrames(10);
  EXPECT_GT(glm::distance(arrows[0]->transform().position(), at), 1.0f);
  tw.AdvanceSeconds(4.1f);
  // The assignment empties the vector before it is passed in, so pointers from the first search
  // cannot be counted again.
  tw.scene().FindAllWithTag("Arrow", arrows = {});
  EXPECT_TRUE(arrows.empty()) << "spent arrows put themselves away";
}

// The checks at 9.9 and 10.1 seconds bracket the ten-second interval. The 12 seconds with m_Hit
// set are longer than a full interval, so a timer that ignored the reaction would have added a
// point.
TEST_F(Combat, MedalOfAutoMpRegeneratesOnePointEveryTenSecondsAlive) {
  tw.store().SetInt(keys::SetMedal, 30);
  Create();
  pc().m_MP = 5;
  tw.AdvanceSeconds(9.9f);
  EXPECT_EQ(pc().m_MP, 5);
  tw.AdvanceSeconds(0.2f);
  EXPECT_EQ(pc().m_MP, 6);
  pc().m_Hit = true;
  tw.AdvanceSeconds(12);
  EXPECT_EQ(pc().m_MP, 6) << "not while reeling";
}

// The blow lands while the bow is being drawn, and the hammer's volume is switched on by hand to
// show that volumes of other weapons are closed too. The bow stays in view because it is the
// current weapon.
TEST_F(Combat, HitReactionEndsEverythingAndMatchesTheWeaponsToTheState) {
  Create();
  pc().BTN_Bow();
  pc().ANM_BowUnSheathe();
  pc().ANM_ActionEnd();
  pc().PUB_Action();
  pc().m_HammerCol->SetEnabled(true);
  pc().ANM_HitStart();
  EXPECT_TRUE(pc().m_Hit);
  EXPECT_TRUE(pc().m_ActionFrame);
  EXPECT_FALSE(Bool("Bow")) << "a cut draw looses no unpaid arrow";
  EXPECT_FALSE(pc().m_HammerCol->enabled());
  EXPECT_TRUE(pc().m_Bow->activeSelf());
  EXPECT_FALSE(pc().m_Hammer->activeSelf());
  EXPECT_EQ(pc().m_Sword->parent(), &pc().m_SwordSheathePos->gameObject());
  pc().PUB_Action();
  // The first draw cost 1 of 10 MP; a second one accepted here would leave 8.
  EXPECT_EQ(pc().m_MP, 9) << "refused while reeling";
  pc().ANM_HitEnd();
  EXPECT_FALSE(pc().m_ActionFrame);
}

// Only 16 EXP fit at level 1, so the excess goes to m_PendEXP. A second INT_MAX on top of that
// must stop at INT_MAX instead of wrapping negative, and gold already at its cap must stay there.
TEST_F(Combat, PayoutNeverOverflowsNorGoesNegative) {
  Create();
  pc().PUB_UpdateEXP(-40, -70);
  EXPECT_EQ(pc().m_EXP, 0);
  EXPECT_EQ(pc().m_GOLD, 0);
  pc().PUB_UpdateEXP(INT_MAX, INT_MAX);
  EXPECT_EQ(pc().m_EXP, 16) << "held at the threshold, the rest pending";
  EXPECT_GE(pc().m_PendEXP, 0);
  EXPECT_EQ(pc().m_GOLD, MainPlayerController::mc_MaxGoldNum);
  pc().PUB_UpdateEXP(INT_MAX, INT_MAX);  // while the level-up is pending
  EXPECT_EQ(pc().m_PendEXP, INT_MAX);
  EXPECT_EQ(pc().m_GOLD, MainPlayerController::mc_MaxGoldNum);
  tw.AdvanceSeconds(0.5f);
  EXPECT_EQ(pc().m_LV, 2);
  EXPECT_GE(pc().m_EXP, 0);
}

// Auto mode is on from the start. Turning it off also stops an attack already running by itself,
// and turning it on again restores the same bounds, since they are set and not added to.
TEST_F(Combat, SetAutoModeSetsTheRollBounds) {
  Create();
  EXPECT_EQ(pc().m_ClitMax, 20);
  EXPECT_EQ(pc().m_NockMax, 8);
  pc().m_AttackOn = true;
  pc().PUB_SetAutoMode(false);
  EXPECT_EQ(pc().m_ClitMax, 15);
  EXPECT_EQ(pc().m_NockMax, 5);
  EXPECT_FALSE(pc().m_AttackOn);
  pc().PUB_SetAutoMode(true);
  EXPECT_EQ(pc().m_ClitMax, 20);
  EXPECT_EQ(pc().m_NockMax, 8);
}

}  // namespace
