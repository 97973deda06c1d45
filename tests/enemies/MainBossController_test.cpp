/*
 * Drives the boss through whole fights by calling the handlers its animation clips would fire and
 * by advancing the clock, then reads its public state, the save store and the rig's counters. The
 * fixture ties hero and boss together: Fight hands the boss its battle, and Beat kills it and ends
 * the death clip. Timers and roll bounds are overwritten through public fields so that a branch
 * comes up on demand. Tests that compare several setups build a new world for each, because kills,
 * records and medals stay in the store.
 */
#include "enemies/MainBossController.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "boot/SaveKeys.hpp"
#include "enemies/BossRig.hpp"
#include "platform/ui/Slider.hpp"

namespace {
namespace keys = boot::keys;
using bosstest::BossRig;
using enemies::MainBossController;
using platform::Vec3;

class Boss : public ::testing::Test {
 protected:
  // The tuner runs during the build, so a test can change the boss's scene values before the
  // fight; the empty first callback leaves the save store as it is.
  template <class Tune>
  void Create(Tune&& tune) {
    rig.Build([](platform::SaveStore&) {}, tune);
  }
  void Create() {
    Create([](MainBossController&) {});
  }
  MainBossController& con() { return *rig.con; }
  bool Param(const char* name) { return rig.animator->GetBool(rig.animator->ParameterId(name)); }
  float DistanceToHero() {
    return glm::distance(rig.boss->transform().position(), rig.hero.hero->transform().position());
  }
  // The hero never runs out of HP or the patience of a long test.
  void Fight() {
    rig.pc().PUB_EventMode(true);
    con().PUB_BattleStart();
  }
  // The boss killed and its death clip ended.
  void Beat() {
    rig.KillBySword();
    con().ANM_Die();
  }
  testworld::TestWorld tw;
  BossRig rig{tw};
};

TEST_F(Boss, InitialisationCopiesTheBaseValuesAndDrawsTheTimersRanges) {
  Create();
  EXPECT_EQ(con().m_MAXHP, 500);
  EXPECT_EQ(con().m_HP, 500);
  EXPECT_EQ(con().m_ATK, 30);
  EXPECT_EQ(con().m_EXP, 800);
  EXPECT_EQ(con().m_GOLD, 300);
  // Both timer lengths are random draws, so only their ranges can be checked.
  EXPECT_GE(con().m_SpAttackInterval, 20);
  EXPECT_LE(con().m_SpAttackInterval, 35);
  EXPECT_GE(con().m_ActionInterval, 3);
  EXPECT_LE(con().m_ActionInterval, 6);
  EXPECT_FALSE(con().m_Execute);
  EXPECT_FALSE(rig.claw->enabled());
  EXPECT_FALSE(rig.blast->enabled());
  EXPECT_FALSE(con().m_SPeffect->activeSelf());
}

TEST_F(Boss, StandsStillUntilTheFightIsHandedToIt) {
  Create();
  tw.AdvanceSeconds(3);
  EXPECT_EQ(rig.boss->transform().position(), bosstest::kBossHome);
  con().PUB_BattleStart();
  tw.AdvanceSeconds(1);
  EXPECT_NE(rig.boss->transform().position(), bosstest::kBossHome);
  con().PUB_BattleEnd();
  const Vec3 stopped = rig.boss->transform().position();
  tw.AdvanceSeconds(1);
  EXPECT_EQ(rig.boss->transform().position(), stopped);
}

TEST_F(Boss, WalksAtTheHeroThenAimsAndAttacksInRange) {
  Create([](MainBossController& c) {
    // Pauses and special attacks are both ruled out, as either would interrupt the walk whose
    // speed is measured below.
    c.m_NonIdle = true;
    c.m_SPAttack = false;
  });
  Fight();
  tw.AdvanceSeconds(1);  // turned to the hero by now
  const float start = DistanceToHero();
  tw.AdvanceSeconds(1);
  EXPECT_NEAR(start - DistanceToHero(), 3, 0.1f) << "3 units a second, straight at the hero";
  EXPECT_TRUE(Param("move"));
  tw.AdvanceSeconds(5);
  EXPECT_LE(DistanceToHero(), con().stopDistance);
  EXPECT_TRUE(con().m_AttackFrame);
  EXPECT_TRUE(Param("attack"));
  EXPECT_FALSE(Param("move"));
  // The clip's events are called by hand in their order: start opens the claw, end closes it, and
  // fin clears the attack itself. Until fin the boss counts as attacking, even with the claw
  // closed.
  con().ANM_AttackStart();
  EXPECT_TRUE(rig.claw->enabled());
  EXPECT_TRUE(con().m_RotationFrame);
  con().ANM_AttackEnd();
  EXPECT_FALSE(rig.claw->enabled());
  con().ANM_AttackFin();
  EXPECT_FALSE(con().m_AttackFrame);
  EXPECT_FALSE(Param("attack"));
}

// Over two minutes of walking at a far hero: only a boss with a special attack uses it, and only
// one that may pause pauses.
TEST(BossRhythm, SpecialAttackAndPausesOnlyWhereTheBossHasThem) {
  struct Case {
    bool spAttack, nonIdle;
    bool specials, pauses;
  };
  // All four combinations are tried, showing that the two switches are independent: specials
  // follow m_SPAttack, and pauses are the opposite of m_NonIdle.
  for (const Case& c : {Case{true, false, true, true}, Case{false, false, false, true},
                        Case{true, true, true, false}, Case{false, true, false, false}}) {
    testworld::TestWorld world;
    BossRig r{world};
    r.Build([](platform::SaveStore&) {},
            [&](MainBossController& b) {
              b.m_SPAttack = c.spAttack;
              b.m_NonIdle = c.nonIdle;
              // At half a unit a second the boss covers at most 60 units in the 120 seconds below,
              // so it stays far from the hero and normal attacks never get in the way.
              b.moveSpeed = 0.5f;
            });
    r.PlaceHero(Vec3(0, 0, -300));
    r.con->PUB_BattleStart();
    bool specialed = false, paused = false;
    // 6000 steps of 0.02 s make 120 seconds, well past the longest special interval of 35 and the
    // longest action interval of 6.
    for (int step = 0; step < 6000; ++step) {
      world.StepFrames(1);
      paused = paused || r.con->m_IdleFlag;
      if (r.con->m_SPAttackFrame) {
        specialed = true;
        EXPECT_EQ(r.State(), "SPAttack");
        // A special attack suspends everything else until this event, so without it the first one
        // would hold the boss for the rest of the run.
        r.con->ANM_SPAttackFin();
      }
    }
    EXPECT_EQ(specialed, c.specials) << "m_SPAttack " << c.spAttack << ", m_NonIdle " << c.nonIdle;
    EXPECT_EQ(paused, c.pauses) << "m_SPAttack " << c.spAttack << ", m_NonIdle " << c.nonIdle;
    // Reads as an implication: a boss that may not pause keeps its action timer at 0. The next
    // line says the same of the special timer.
    EXPECT_TRUE(!c.nonIdle || r.con->m_ActionTime == 0);
    EXPECT_TRUE(c.spAttack || r.con->m_SpAttackTime == 0);
  }
}

TEST_F(Boss, SpecialAttackWaitsForTheNormalAttacksEnd) {
  Create([](MainBossController& c) { c.m_NonIdle = true; });
  // Two units away is within attack range, so a normal attack begins almost at once.
  rig.PlaceHero(bosstest::kBossHome + Vec3(0, 0, -2));
  Fight();
  tw.StepFrames(2);
  ASSERT_TRUE(con().m_AttackFrame);
  // Makes the special attack due at once; a full second must still pass without it, because the
  // normal attack has not finished.
  con().m_SpAttackTime = con().m_SpAttackInterval;
  tw.AdvanceSeconds(1);
  EXPECT_FALSE(con().m_SPAttackFrame) << "a normal attack is under way";
  EXPECT_NE(rig.State(), "SPAttack");
  con().ANM_AttackStart();
  con().ANM_AttackEnd();
  con().ANM_AttackFin();
  // One step after fin the waiting special starts, with its timer back at 0 and a new interval
  // drawn.
  tw.StepFrames(1);
  EXPECT_TRUE(con().m_SPAttackFrame);
  EXPECT_EQ(rig.State(), "SPAttack");
  EXPECT_EQ(con().m_SpAttackTime, 0);
  EXPECT_GE(con().m_SpAttackInterval, 20);
  EXPECT_LE(con().m_SpAttackInterval, 35);
  EXPECT_FALSE(Param("attack"));
}

TEST_F(Boss, SpecialAttackChargesBurstsAndSuspendsEverythingUntilItsEnd) {
  Create([](MainBossController& c) { c.m_NonIdle = true; });
  Fight();
  con().m_SpAttackTime = con().m_SpAttackInterval;
  tw.StepFrames(1);
  ASSERT_TRUE(con().m_SPAttackFrame);
  const Vec3 at = rig.boss->transform().position();
  con().ANM_SPAttackRady();
  EXPECT_TRUE(con().m_SPeffect->activeSelf());
  // The charge effect is sampled partway, where it must lie between its limits, and again after
  // 2.55 seconds in all, when it has reached its full scale of 15.
  tw.AdvanceSeconds(1.25f);
  const float growing = con().m_SPeffect->transform().localScale().x;
  EXPECT_GT(growing, 1.5f);
  EXPECT_LT(growing, 15);
  tw.AdvanceSeconds(1.3f);
  EXPECT_NEAR(con().m_SPeffect->transform().localScale().x, 15, 0.01f);
  con().ANM_SPAttackStart();
  EXPECT_TRUE(rig.blast->enabled());
  EXPECT_FALSE(con().m_SPeffect->activeSelf());
  // The scale returns to 1 when the burst starts, so that the next charge grows from the
  // beginning.
  EXPECT_EQ(con().m_SPeffect->transform().localScale().x, 1);
  EXPECT_TRUE(con().m_SPeffect2->GetComponent<platform::ParticleSystem>()->IsPlaying());
  con().ANM_SPAttackEnd();
  EXPECT_FALSE(rig.blast->enabled());
  EXPECT_EQ(rig.boss->transform().position(), at) << "nothing moves during the special attack";
  con().ANM_SPAttackFin();
  tw.AdvanceSeconds(0.5f);
  EXPECT_NE(rig.boss->transform().position(), at);
}

TEST_F(Boss, APauseStandsStillWhileTheSpecialTimerRuns) {
  Create();
  Fight();
  // Forces a pause with 5 seconds to run, longer than the single second watched, so it cannot end
  // during the check.
  con().m_IdleFlag = true;
  con().m_ActionTime = 0;
  con().m_ActionInterval = 5;
  const float special = con().m_SpAttackTime;
  tw.AdvanceSeconds(1);
  EXPECT_EQ(rig.boss->transform().position(), bosstest::kBossHome);
  EXPECT_NEAR(con().m_SpAttackTime - special, 1, 0.03f);
}

TEST(BossDamage, SwordHitsLowerHPOnTheLockedPanelAndRecordTheLargest) {
  struct Case {
    int luck, clitMax;
    int damage, kind;
  };
  // The roll runs from the luck up to clitMax - 1. Luck 19 with a limit of 20 leaves 19 as the one
  // possible roll, which is the critical: 40 x 3 = 120. Luck 0 with INT_MAX makes a critical
  // practically impossible, so 40 stays 40.
  for (const Case& c : {Case{0, INT_MAX, 40, 0}, Case{19, 20, 120, 1}}) {
    testworld::TestWorld world;
    BossRig r{world};
    r.Build();
    r.pc().m_MLUC = c.luck;
    r.pc().m_ClitMax = c.clitMax;
    // The hero must have the boss locked for his panel to follow its HP.
    r.pc().PUB_BossEnemyHit(*r.boss);
    r.con->PUB_DamegeHit(40, 1);
    EXPECT_EQ(r.con->m_HP, 500 - c.damage);
    EXPECT_TRUE(r.hero.Showing(std::to_string(c.damage)));
    EXPECT_EQ(r.pc().m_mnHPText->text(), std::to_string(500 - c.damage) + " / 500");
    EXPECT_EQ(r.pc().m_mnHPGage->value(), static_cast<float>(500 - c.damage));
    EXPECT_EQ(world.store().GetInt(keys::MaxDamege), c.damage);
    EXPECT_EQ(r.State(), "Idle") << "a boss never plays a hit state";
    // Costs 10 in the first case and 30 in the second, where the critical is still pinned; both
    // are below the stored record.
    r.con->PUB_DamegeHit(10, 0);
    EXPECT_EQ(world.store().GetInt(keys::MaxDamege), c.damage) << "only a new record is stored";
  }
}

TEST_F(Boss, TheKillingHitPlaysTheDeathRaisesTheBodyAndCountsTheKill) {
  Create();
  Fight();
  rig.KillBySword();
  EXPECT_EQ(rig.State(), "Die");
  EXPECT_FALSE(con().m_Execute);
  // The capsule's centre normally sits at 1.5. Death lifts it by 100, which takes the body out of
  // reach of further contacts.
  EXPECT_EQ(rig.capsule->center.y, 101.5f);
  EXPECT_EQ(tw.store().GetInt(keys::Kill), 1);
  // The kill counts at the blow, but the completion flag waits for the clip's last event.
  EXPECT_FALSE(tw.store().HasKey("BossEnd0")) << "the room is beaten only at the end of the clip";
}

TEST_F(Boss, HitsDuringTheDeathClipDoNothingAndTheFlagIsWrittenOnceByTheClipsEnd) {
  Create();
  Fight();
  rig.KillBySword();
  const int hp = con().m_HP;
  con().PUB_DamegeHit(1000, 0);
  EXPECT_EQ(con().m_HP, hp);
  EXPECT_EQ(tw.store().GetInt(keys::Kill), 1);
  const int gold = rig.pc().PUB_GetGold();
  con().ANM_Die();
  EXPECT_EQ(tw.store().GetInt("BossEnd0"), 1);
  EXPECT_EQ(rig.pc().PUB_GetGold(), gold + 300);
  EXPECT_FALSE(rig.boss->activeSelf());
  EXPECT_EQ(rig.deathEffects, 1);
  // Overwritten with 0 so that a second write of the flag would be visible.
  tw.store().SetInt("BossEnd0", 0);
  con().ANM_Die();
  EXPECT_EQ(tw.store().GetInt("BossEnd0"), 0) << "a second event writes nothing";
  EXPECT_EQ(rig.pc().PUB_GetGold(), gold + 300) << "nor pays twice";
}

TEST(BossCompletionKey, MainStageOrSubStageFollowedByTheIndex) {
  struct Case {
    bool eventFlag;
    int idx;
    const char* key;
  };
  for (const Case& c : {Case{false, 0, "BossEnd0"}, Case{false, 2, "BossEnd2"}, Case{true, 0, "SubEnd0"}})
    EXPECT_EQ(MainBossController::CompletionKey(c.eventFlag, c.idx), c.key);
}

TEST_F(Boss, TheDeathRestoresTheBossAtItsStartWithFullHPAndBaseRewards) {
  Create();
  Fight();
  // Lets the boss walk off first, so that finding it at its home position afterwards means it was
  // put back.
  tw.AdvanceSeconds(1);
  Beat();
  EXPECT_EQ(rig.boss->transform().position(), bosstest::kBossHome);
  EXPECT_EQ(con().m_HP, 500);
  EXPECT_EQ(con().m_EXP, 800);
  EXPECT_EQ(con().m_GOLD, 300);
  EXPECT_TRUE(con().m_DeathFlag) << "a finished death stays final";
  // The banner is still hidden right after the death and reaches its shown position within 1.1
  // seconds.
  EXPECT_EQ(rig.banner->gameObject().GetComponent<platform::RectTransform>()->anchoredPosition.x,
            hub::TroffiTabView::kHiddenX);
  tw.AdvanceSeconds(1.1f);
  EXPECT_EQ(rig.banner->gameObject().GetComponent<platform::RectTransform>()->anchoredPosition.x,
            hub::TroffiTabView::kShownX)
      << "the stage-clear banner slides in";
  EXPECT_EQ(rig.banner->m_MesText->text(), "<color=yellow>カービンの森</color>をクリアしました!");
}

// The way home after the death, by the medal: none, a new one, one owned already.
TEST(BossWayHome, TimedByTheMedal) {
  struct Sample {
    float at;  // seconds after ANM_Die
    bool medalShown, home;
  };
  struct Case {
    const char* name;
    bool medalFlag, owned;
    std::vector<Sample> samples;
  };
  // Samples sit just before and just after each change. Without a medal he goes home at about 4
  // seconds; a new medal shows from 1 to 7 seconds and then he leaves; with a medal owned already
  // he leaves at about 1 second.
  const Case cases[] = {
      {"no medal", false, false, {{0.9f, false, false}, {3.9f, false, false}, {4.1f, false, true}}},
      {"new medal",
       true,
       false,
       {{0.9f, false, false}, {1.1f, true, false}, {6.9f, true, false}, {7.1f, false, true}}},
      {"medal owned", true, true, {{0.9f, false, false}, {1.1f, false, true}}},
  };
  for (const Case& c : cases) {
    testworld::TestWorld tw;
    BossRig rig{tw};
    // Ownership is written to the store before the scene is built, so the boss finds it as it
    // would in a loaded save.
    rig.Build([&](platform::SaveStore& st) { st.SetInt("Medal7", c.owned ? 1 : 0); },
              [&](MainBossController& b) { b.m_MedalFlag = c.medalFlag; });
    rig.KillBySword();
    rig.con->ANM_Die();
    float now = 0;
    for (const Sample& s : c.samples) {
      // Sample times count from the death, so the clock advances by the difference: after 0.9 a
      // sample at 1.1 adds 0.2 seconds.
      tw.AdvanceSeconds(s.at - now);
      now = s.at;
      EXPECT_EQ(rig.MedalShown(), s.medalShown) << c.name << " at " << s.at << " s";
      EXPECT_EQ(rig.fades == 1, s.home) << c.name << " at " << s.at << " s";
    }
    EXPECT_EQ(tw.store().GetInt("Medal7"), c.medalFlag ? 1 : 0) << c.name;
    tw.AdvanceSeconds(2);
    // Two more seconds must not start a second fade.
    EXPECT_EQ(rig.fades, 1) << c.name << ": one journey home";
    EXPECT_FALSE(rig.forest->activeSelf()) << c.name;
  }
}

// Regression: a medal kind outside the catalogue indexed past the medal table.
TEST(BossMedal, AKindOutsideTheCatalogueAwardsTheNearestMedal) {
  struct Case {
    int kind;
    const char* key;
  };
  // Kinds are clamped to the catalogue's ends, 0 and 30: 31 and 99 both award Medal30, and -4
  // awards Medal0.
  for (const Case& c : {Case{31, "Medal30"}, Case{99, "Medal30"}, Case{-4, "Medal0"}}) {
    testworld::TestWorld tw;
    BossRig rig{tw};
    rig.Build([](platform::SaveStore&) {}, [&](MainBossController& b) { b.m_MonsterType = c.kind; });
    rig.KillBySword();
    rig.con->ANM_Die();
    tw.AdvanceSeconds(1.1f);
    EXPECT_EQ(tw.store().GetInt(c.key), 1) << c.kind;
    EXPECT_TRUE(rig.MedalShown()) << c.kind;
  }
}

// Regression: m_DeathFlag was never cleared and the capsule stayed raised, so a boss whose death
// was cut short by its area switching off could never be hurt again.
TEST_F(Boss, AnInterruptedDeathIsUndoneSoTheBossCanBeFoughtAgain) {
  Create();
  Fight();
  rig.KillBySword();
  // Switching the area off cuts the death short before ANM_Die. The boss is restored, but the room
  // does not count as beaten.
  rig.forest->SetActive(false);
  EXPECT_FALSE(con().m_DeathFlag);
  EXPECT_EQ(rig.capsule->center.y, 1.5f);
  EXPECT_EQ(con().m_HP, 500);
  EXPECT_FALSE(tw.store().HasKey("BossEnd0"));
  rig.forest->SetActive(true);
  con().PUB_BattleStart();
  con().PUB_DamegeHit(40, 0);
  // The roll is left free here and a critical would take 120, so the check asks for any loss
  // rather than an exact one.
  EXPECT_LT(con().m_HP, 500);
}

// Regression: Die left the attack volumes on, so a dead boss could still hurt the hero.
TEST_F(Boss, DieSwitchesBothAttackVolumesOff) {
  Create();
  Fight();
  con().ANM_AttackStart();
  rig.blast->SetEnabled(true);
  rig.KillBySword();
  EXPECT_FALSE(rig.claw->enabled());
  EXPECT_FALSE(rig.blast->enabled());
  // Start events can still arrive from a clip that was playing when the boss died, and they must
  // not reopen the volumes.
  con().ANM_AttackStart();
  con().ANM_SPAttackStart();
  EXPECT_FALSE(rig.claw->enabled()) << "a late event strikes nothing";
  EXPECT_FALSE(rig.blast->enabled());
}

TEST_F(Boss, LeavingTheAreaMidFightRestoresTheBossAndReleasesTheLock) {
  Create();
  Fight();
  rig.pc().PUB_BossEnemyHit(*rig.boss);
  tw.AdvanceSeconds(2);
  con().PUB_DamegeHit(40, 0);
  // Remembered because leaving resets HP and position but not this timer; a hero who steps out and
  // back does not postpone the special attack.
  const float special = con().m_SpAttackTime;
  rig.forest->SetActive(false);
  EXPECT_EQ(rig.pc().m_Enemy.Get(), nullptr);
  EXPECT_EQ(con().m_HP, 500);
  EXPECT_FALSE(con().m_Execute);
  EXPECT_EQ(rig.boss->transform().position(), bosstest::kBossHome);
  EXPECT_EQ(con().m_SpAttackTime, special) << "the special attack's timer is kept";
}

// The end of the fight whatever happens with it: the flag and the medal stored once, no window
// over another, and the hero always has a way on (home, or the game-over window's retry).
TEST(BossFightEnd, StaysConsistentWhateverHappensInTheSameMoments) {
  enum class Twist { kKilledDuringItsSpecialAttack, kHeroFallsInTheSameStep, kExitGateExaminedToo };
  struct Case {
    const char* name;
    Twist twist;
  };
  const Case cases[] = {{"killed during its special attack", Twist::kKilledDuringItsSpecialAttack},
                        {"the hero falls in the same step", Twist::kHeroFallsInTheSameStep},
                        {"the exit gate examined as the boss sends him", Twist::kExitGateExaminedToo}};
  for (const Case& c : cases) {
    testworld::TestWorld tw;
    BossRig rig{tw};
    rig.Build();
    MainBossController& con = *rig.con;
    con.PUB_BattleStart();
    if (c.twist == Twist::kKilledDuringItsSpecialAttack) {
      con.m_SpAttackTime = con.m_SpAttackInterval;
      tw.StepFrames(1);
      ASSERT_TRUE(con.m_SPAttackFrame) << c.name;
      con.ANM_SPAttackRady();
      con.ANM_SPAttackStart();
    }
    // He falls before the killing blow lands, so both deaths are under way in the same step.
    if (c.twist == Twist::kHeroFallsInTheSameStep) rig.pc().PUB_Damege(1000000, true);
    rig.KillBySword();
    EXPECT_FALSE(rig.claw->enabled() || rig.blast->enabled()) << c.name;
    EXPECT_FALSE(con.m_SPeffect->activeSelf()) << c.name;
    // His game-over event comes before the boss's death event, so the boss's ending finds him
    // already beaten.
    if (c.twist == Twist::kHeroFallsInTheSameStep) rig.pc().ANM_GameOver();
    con.ANM_Die();
    con.ANM_Die();  // an event fired twice
    int medalOpenings = 0;
    bool medalWasShown = false;
    // 500 steps are 10 seconds, enough for the medal window to open, close and be followed by the
    // way home at about 7 seconds.
    for (int step = 0; step < 500; ++step) {
      // Steps 345 and 350 fall at 6.9 and 7.0 seconds, right around the moment the boss sends him
      // home, so the two journeys compete.
      if (c.twist == Twist::kExitGateExaminedToo && (step == 345 || step == 350)) rig.exit->PUB_Move();
      tw.StepFrames(1);
      // Counts the changes from hidden to shown, so a window that stays open for many steps counts
      // once.
      medalOpenings += rig.MedalShown() && !medalWasShown ? 1 : 0;
      medalWasShown = rig.MedalShown();
      // Checked after each step, since an overlap of the two windows could last a single step and
      // be gone by the end.
      ASSERT_FALSE(rig.MedalShown() && rig.hero.gameOver->isOn()) << c.name << ", step " << step;
    }
    EXPECT_EQ(tw.store().GetInt("BossEnd0"), 1) << c.name;
    EXPECT_EQ(tw.store().GetInt("Medal7"), 1) << c.name;
    // Neither the repeated ANM_Die nor the chosen twist may count the kill twice.
    EXPECT_EQ(tw.store().GetInt(keys::Kill), 1) << c.name;
    EXPECT_FALSE(con.m_SPAttackFrame) << c.name;
    EXPECT_FALSE(rig.MedalShown()) << c.name;
    if (c.twist == Twist::kHeroFallsInTheSameStep) {
      EXPECT_EQ(medalOpenings, 0) << c.name << ": the medal waits in the medal window";
      EXPECT_EQ(rig.fades, 0) << c.name << ": the game-over window's retry takes him home";
      EXPECT_TRUE(rig.hero.gameOver->isOn()) << c.name;
    } else {
      EXPECT_EQ(medalOpenings, 1) << c.name;
      EXPECT_EQ(rig.fades, 1) << c.name << ": one journey home";
      EXPECT_FALSE(rig.forest->activeSelf()) << c.name;
      EXPECT_TRUE(rig.hero.hubArea->activeSelf()) << c.name;
    }
  }
}

}  // namespace
