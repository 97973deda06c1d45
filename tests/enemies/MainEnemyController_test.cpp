/*
 * Tests one ordinary monster from the roll of its level and stats, through the hits it takes, to
 * its death, rewards and return, and its chase and attacks. Most tests call the damage and
 * animation handlers directly; the chase and lunge tests step the world instead. Random outcomes
 * are either pinned by narrowing their bounds or repeated often enough to compare a frequency. A
 * death has two stages: the killing blow counts the kill and switches the attacks off, and
 * ANM_DieEnd then pays the rewards and takes the monster off the field.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "boot/SaveKeys.hpp"
#include "enemies/MonsterRig.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/Slider.hpp"

namespace {
namespace keys = boot::keys;
using enemies::MainEnemyController;
using monstertest::Monster;
using monstertest::MonsterRig;
using platform::Vec3;

class MonsterTest : public ::testing::Test {
 protected:
  // One group with one monster 10 units in front of the hero (out of his lock-on box).
  template <class Tune>
  void Create(Tune&& tune, bool magic = false) {
    // The magic flag goes on to AddMonster, for the test that needs a monster with a spell effect.
    rig.Build([&](platform::Scene& s, MonsterRig& r) {
      auto& g = r.AddGroup(s, {Vec3(0, 0, 10)});
      r.AddMonster(s, g, tune, magic);
    });
    // The group sends its monster out during this step.
    tw.StepFrames(1);
  }
  void Create() {
    Create([](MainEnemyController&) {});
  }
  MainEnemyController& con() { return *rig.monsters[0].con; }
  Monster& monster() { return rig.monsters[0]; }
  std::string AnimState() { return monster().root->GetComponent<platform::Animator>()->currentStateName(); }
  // Kills the monster by hammer blows (no roll involved), then ends its death animation.
  void Kill() {
    while (!con().m_DeathFlag) con().PUB_DamegeHit(1000, MainEnemyController::kHammerHit);
    con().ANM_DieEnd();
  }
  testworld::TestWorld tw;
  MonsterRig rig{tw};
};

// The bias times the level is truncated before it is added, and the sum is held between 0 and
// INT_MAX. So 10 + 2.5 x 3 gives 10 + 7 = 17, while 5 - 30 gives 0.
TEST(MonsterStats, BaseAndBiasTimesLevelTruncated) {
  struct Case {
    int base;
    float bias;
    int level;
    int expected;
  };
  const Case cases[] = {
      {10, 2.5f, 3, 17},          // 7.5 truncated
      {10, 0, 9, 10},             // no bias
      {0, 1.99f, 1, 1},           // truncated toward zero
      {5, -10, 3, 0},             // never below 0
      {INT_MAX, 4, 50, INT_MAX},  // saturates instead of overflowing
      {1, 1e30f, 50, INT_MAX},    // a runaway bias saturates too
  };
  for (const Case& c : cases)
    EXPECT_EQ(MainEnemyController::Scaled(c.base, c.bias, c.level), c.expected)
        << c.base << " + " << c.bias << " x " << c.level;
}

TEST_F(MonsterTest, EnablingRollsLevelAndStatsFromTheScenesNumbers) {
  Create([](MainEnemyController& c) {
    // Equal ends pin the roll. At level 3 the HP is 10 + 7 = 17, the attack 4 + 3 = 7 and the
    // experience 2 + 1 = 3, with fractions dropped.
    c.m_MinLV = c.m_MaxLV = 3;
    c.m_BaseHP = 10;
    c.m_BiasHP = 2.5f;
    c.m_BaseATK = 4;
    c.m_BiasATK = 1;
    c.m_BaseEXP = 2;
    c.m_BiasEXP = 0.5f;
    c.m_MinGold = c.m_MaxGold = 9;
  });
  EXPECT_EQ(con().m_LV, 3);
  EXPECT_EQ(con().m_MAXHP, 17);
  EXPECT_EQ(con().m_HP, 17);
  EXPECT_EQ(con().m_ATK, 7);
  EXPECT_EQ(con().m_EXP, 3);
  EXPECT_EQ(con().m_GOLD, 9);
}

TEST_F(MonsterTest, BothEndsOfTheLevelAndGoldRangesComeUp) {
  Create([](MainEnemyController& c) {
    c.m_MinLV = 2;
    c.m_MaxLV = 4;
    c.m_MinGold = 5;
    c.m_MaxGold = 6;
  });
  // Tallies are indexed by the rolled value itself, so the sizes must exceed the highest level, 4,
  // and the highest gold, 6.
  std::vector<int> levels(6, 0), golds(8, 0);
  // With 200 draws, missing one of three levels by chance is out of the question in practice.
  for (int i = 0; i < 200; ++i) {
    con().PUB_InitAll();
    ++levels[static_cast<size_t>(con().m_LV)];
    ++golds[static_cast<size_t>(con().m_GOLD)];
  }
  EXPECT_GT(levels[2], 0);
  EXPECT_GT(levels[3], 0);
  EXPECT_GT(levels[4], 0);
  // The three tallies adding up to 200 proves that no roll fell outside the range.
  EXPECT_EQ(levels[2] + levels[3] + levels[4], 200);
  EXPECT_GT(golds[5], 0);
  EXPECT_GT(golds[6], 0);
  EXPECT_EQ(golds[5] + golds[6], 200);
}

TEST_F(MonsterTest, HitKindsDealTheirDamageWithTheirTextAndStagger) {
  struct Case {
    const char* why;
    int clit;
    int luck, clitMax;  // the hero's roll bounds
    int damage;
    std::string shownKind;  // the label's style follows the kind; the text is the damage
    bool staggers;
  };
  // All three hits use an attack of 12. The sword's bounds of 14 and 15 leave 14 as the one
  // possible roll, and 14 is the top, so the critical is certain: 12 x 3 = 36.
  const Case cases[] = {
      {"axe: twice the attack, never a stagger by itself", MainEnemyController::kAxeHit, 0, 15, 24, "1",
       false},
      {"hammer: the attack, always a stagger", MainEnemyController::kHammerHit, 0, 15, 12, "0", true},
      {"sword with the roll pinned on its top: a critical, three times", 0, 14, 15, 36, "1", true},
  };
  for (const Case& c : cases) {
    testworld::TestWorld world;
    MonsterRig r(world);
    r.Build([](platform::Scene& s, MonsterRig& m) { m.AddMonster(s, m.AddGroup(s, {Vec3(0, 0, 10)})); });
    world.StepFrames(1);
    MainEnemyController& m = *r.monsters[0].con;
    r.pc().m_MLUC = c.luck;
    r.pc().m_ClitMax = c.clitMax;
    // Enough HP to outlive the hardest hit, since a death would replace the Hit state being
    // checked.
    const int before = m.m_HP = 100;
    m.PUB_DamegeHit(12, c.clit);
    EXPECT_EQ(before - m.m_HP, c.damage) << c.why;
    EXPECT_TRUE(r.hero.Showing(std::to_string(c.damage))) << c.why;
    const auto* anim = r.monsters[0].root->GetComponent<platform::Animator>();
    EXPECT_EQ(anim->currentStateName() == "Hit", c.staggers) << c.why;
  }
}

// The roll runs from the luck to m_ClitMax − 1 inclusive and the top is the critical: one in
// (m_ClitMax − m_MLUC), not one in (m_ClitMax − m_MLUC − 1) nor never.
TEST_F(MonsterTest, SwordCriticalComesOnceInClitMaxMinusLuck) {
  Create();
  struct Case {
    int luck, clitMax;
  };
  for (const Case c : {Case{0, 15}, Case{0, 20}, Case{4, 15}}) {
    rig.pc().m_MLUC = c.luck;
    rig.pc().m_ClitMax = c.clitMax;
    int criticals = 0;
    constexpr int kHits = 6000;
    for (int i = 0; i < kHits; ++i) {
      // Refilled before each hit so that the monster never dies. A plain hit then leaves 999990
      // and a critical 999970, which tells the two apart.
      con().m_HP = 1000000;
      con().PUB_DamegeHit(10, 0);
      if (con().m_HP == 1000000 - 30) ++criticals;
    }
    // Gives 6000 / 15 = 400 criticals, 6000 / 20 = 300, and with luck 4 about 6000 / 11 = 545. The
    // 20 percent margin leaves room for random scatter.
    const double expected = kHits / static_cast<double>(c.clitMax - c.luck);
    EXPECT_NEAR(criticals, expected, expected * 0.2) << c.luck << ".." << c.clitMax - 1;
  }
}

TEST_F(MonsterTest, NormalSwordHitStaggersOnceInNockMax) {
  Create();
  rig.pc().m_MLUC = 0;
  rig.pc().m_ClitMax = 1000000;  // no critical in this run
  // One hit in five should stagger, about 600 of the 3000.
  rig.pc().m_NockMax = 5;
  int staggers = 0;
  constexpr int kHits = 3000;
  auto* anim = monster().root->GetComponent<platform::Animator>();
  const int idle = anim->StateId("Idle");
  for (int i = 0; i < kHits; ++i) {
    // Back to Idle before each hit, or the Hit state left by an earlier stagger would be counted
    // again.
    anim->Play(idle);
    con().m_HP = 1000000;
    con().PUB_DamegeHit(10, 0);
    EXPECT_EQ(con().m_HP, 1000000 - 10);
    if (AnimState() == "Hit") ++staggers;
  }
  EXPECT_NEAR(staggers, kHits / 5.0, kHits / 5.0 * 0.2);
}

TEST_F(MonsterTest, DamageRecordChangesOnlyOnAStrictlyGreaterHit) {
  Create();
  // Sets the hero's record without touching the store, so the default of -1 read below shows that
  // nothing was written.
  rig.pc().m_max_damege = 24;
  con().m_HP = 1000;
  con().PUB_DamegeHit(12, MainEnemyController::kAxeHit);  // 24: equal
  EXPECT_EQ(tw.store().GetInt(keys::MaxDamege, -1), -1);
  con().PUB_DamegeHit(13, MainEnemyController::kAxeHit);  // 26
  EXPECT_EQ(tw.store().GetInt(keys::MaxDamege, -1), 26);
  EXPECT_EQ(rig.pc().m_max_damege, 26);
}

TEST_F(MonsterTest, HugeAttackNeitherOverflowsNorHeals) {
  Create();
  con().m_HP = 10;
  // Doubling INT_MAX would wrap around in an int and could raise the HP. The damage saturates at
  // INT_MAX instead, so 10 HP goes far below 0 and the record holds INT_MAX.
  con().PUB_DamegeHit(INT_MAX, MainEnemyController::kAxeHit);
  EXPECT_LT(con().m_HP, 0);
  EXPECT_TRUE(con().m_DeathFlag);
  EXPECT_EQ(rig.pc().m_max_damege, INT_MAX);
  Create();  // a fresh one for the negative attack
  const int hp = con().m_HP;
  // A negative attack counts as no damage, so it cannot heal.
  con().PUB_DamegeHit(-50, MainEnemyController::kHammerHit);
  EXPECT_EQ(con().m_HP, hp);
}

TEST_F(MonsterTest, HitWhileDyingDoesNothing) {
  Create();
  con().PUB_DamegeHit(100, MainEnemyController::kHammerHit);
  ASSERT_TRUE(con().m_DeathFlag);
  const int hp = con().m_HP;
  // Counts the damage labels on show; a hit on a dying monster must not add one.
  const auto shown = rig.hero.Shown().size();
  con().PUB_DamegeHit(100, MainEnemyController::kHammerHit);
  EXPECT_EQ(con().m_HP, hp);
  EXPECT_EQ(rig.hero.Shown().size(), shown);
  EXPECT_EQ(tw.store().GetInt(keys::Kill, 0), 1);
}

// Die switches off the attack volume and the spell, so a dead monster cannot hit.
TEST_F(MonsterTest, DieLeavesNoAttackVolumeOrSpellOn) {
  Create([](MainEnemyController&) {}, true);
  // The cast event opens the claw volume and shows the spell together, so both have to be closed
  // by the death.
  con().ANM_MagicAttackStart();
  ASSERT_TRUE(monster().claw->enabled());
  ASSERT_TRUE(monster().magic->activeSelf());
  con().PUB_DamegeHit(100, MainEnemyController::kHammerHit);
  EXPECT_FALSE(monster().claw->enabled());
  EXPECT_FALSE(monster().magic->activeSelf());
  // The monster gives up its tag while it is dying; the end of the death animation puts Enemy back
  // for its next time out.
  EXPECT_TRUE(monster().root->CompareTag("Untagged"));
  con().ANM_AttackStart();  // a strike event from a clip still fading out
  EXPECT_FALSE(monster().claw->enabled());
}

TEST_F(MonsterTest, DeathPaysOnceAtTheEndOfTheAnimationAndTellsTheGroup) {
  Create([](MainEnemyController& c) {
    c.m_BaseEXP = 5;
    c.m_MinGold = c.m_MaxGold = 7;
  });
  con().PUB_DamegeHit(100, MainEnemyController::kHammerHit);
  EXPECT_EQ(tw.store().GetInt(keys::Kill, 0), 1);
  // The kill is already counted at this point, but experience and gold wait for ANM_DieEnd.
  EXPECT_EQ(rig.pc().m_EXP, 0);
  con().ANM_DieEnd();
  EXPECT_FALSE(monster().root->activeSelf());
  EXPECT_EQ(rig.pc().m_EXP, 5);
  EXPECT_EQ(rig.pc().m_GOLD, 7);
  EXPECT_EQ(tw.store().GetInt(keys::GOLD, 0), 7);
  // The group learns of the death here, which is what lets it prepare the next monster.
  EXPECT_FALSE(rig.groups[0].manager->m_Active);
  EXPECT_TRUE(monster().root->CompareTag("Enemy"));
  con().ANM_DieEnd();  // a second end event pays nothing
  EXPECT_EQ(rig.pc().m_GOLD, 7);
}

TEST_F(MonsterTest, KillCountCarriesOnFromWhateverTheSaveHolds) {
  struct Case {
    int stored;
    int after;
  };
  // A negative stored count is treated as 0, so -7 becomes 1. At INT_MAX adding one would wrap, so
  // the count has to stay high; -1 marks that case as checked by size rather than by exact value.
  for (const Case c : {Case{0, 1}, Case{41, 42}, Case{-7, 1}, Case{INT_MAX, -1}}) {
    testworld::TestWorld world;
    world.store().SetInt(keys::Kill, c.stored);
    MonsterRig r(world);
    r.Build([](platform::Scene& s, MonsterRig& m) { m.AddMonster(s, m.AddGroup(s, {Vec3(0, 0, 10)})); });
    world.StepFrames(1);
    r.monsters[0].con->PUB_DamegeHit(1000, MainEnemyController::kHammerHit);
    const int kills = world.store().GetInt(keys::Kill, 0);
    if (c.after < 0)
      EXPECT_GT(kills, 1000) << "a runaway count stays high and positive";
    else
      EXPECT_EQ(kills, c.after) << "stored " << c.stored;
  }
}

TEST_F(MonsterTest, DeathEffectIsMadeOnceAndReplayedAboveTheMonster) {
  Create();
  for (int death = 0; death < 3; ++death) {
    // Each death happens in another place, yet one effect object serves all three.
    monster().root->transform().SetPosition(Vec3(death * 2.0f, 0, 10));
    Kill();
    // Enabling the object is what revives the monster, so the loop need not wait for its group's
    // delay.
    monster().root->SetActive(true);
  }
  EXPECT_EQ(rig.deathEffectsMade, 1);
}

TEST_F(MonsterTest, MedalIsStoredAndLoggedOnceAboutOneDeathIn120) {
  Create([](MainEnemyController& c) { c.m_MonsterType = 5; });
  std::vector<std::string> lines;
  tw.log().SetSink([&](platform::Log::Level, std::string_view line) { lines.emplace_back(line); });
  int deaths = 0;
  // The limit of 5000 deaths ends the loop if no medal is ever drawn.
  while (tw.store().GetInt(keys::Medal(5), 0) == 0 && deaths < 5000) {
    Kill();
    monster().root->SetActive(true);
    ++deaths;
  }
  EXPECT_EQ(tw.store().GetInt(keys::Medal(5), 0), 1);
  EXPECT_LT(deaths, 1200);  // one in 120: ten times the mean would be a broken draw
  // About five more winning draws are expected in 600 deaths, and none of them may log the medal
  // again.
  for (int i = 0; i < 600; ++i) {
    Kill();
    monster().root->SetActive(true);
  }
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "new medal Medal5"), 1);
}

TEST_F(MonsterTest, RespawnClearsTheLungeFlag) {
  Create();
  con().ANM_MoveAttackStart();
  ASSERT_TRUE(con().m_MoveAttackFrame);
  // Off and on again, as a return to the field does; enabling must clear what an interrupted
  // attack left behind.
  monster().root->SetActive(false);
  monster().root->SetActive(true);
  EXPECT_FALSE(con().m_MoveAttackFrame);
  EXPECT_FALSE(monster().claw->enabled());
}

TEST_F(MonsterTest, ChasesWhileAwareThenAttacksInRangeAndStopsWhenTheHeroLeaves) {
  Create([](MainEnemyController& c) { c.moveSpeed = 3; });
  // It starts 10 units away, outside the 8-unit awareness sphere, and is moved to 6 so that
  // contact begins.
  monster().root->transform().SetPosition(Vec3(0, 0, 6));
  tw.StepFrames(2);
  ASSERT_TRUE(con().m_isHit) << "the hero is inside the 8-unit awareness sphere";
  auto toHero = [&] { return glm::length(monster().root->transform().position() - Vec3(0)); };
  const float start = toHero();
  // 40 steps are 0.8 seconds, or 2.4 units at full speed. Part of that goes into the turn, so more
  // than 1 unit is asked for.
  tw.StepFrames(40);  // it turns about first: it faced away
  EXPECT_LT(toHero(), start - 1);
  tw.AdvanceSeconds(3);
  EXPECT_TRUE(con().m_AttackFrame);
  EXPECT_TRUE(monster().root->GetComponent<platform::Animator>()->GetBool(
      monster().root->GetComponent<platform::Animator>()->ParameterId("attack")));
  // Ends the attack in progress before the hero leaves, so that what follows tests the chase
  // alone.
  con().ANM_AttackEnd();
  rig.hero.hero->transform().SetPosition(Vec3(0, 0, -40));  // walked off: his volume leaves
  tw.StepFrames(2);
  EXPECT_FALSE(con().m_isHit);
  const Vec3 stopped = monster().root->transform().position();
  tw.StepFrames(20);
  EXPECT_LT(glm::distance(monster().root->transform().position(), stopped), 0.05f);
}

TEST_F(MonsterTest, LungeMovesAtTwiceTheWalkingSpeed) {
  Create([](MainEnemyController& c) { c.moveSpeed = 2; });
  monster().root->transform().SetPosition(Vec3(0, 0, 1));
  // One unit away is already within attack range, so the attack starts without a chase.
  tw.StepFrames(2);
  ASSERT_TRUE(con().m_AttackFrame);
  // Doubles the walking speed of 2 to 4 units a second, which over 0.2 seconds makes the 0.8 units
  // expected below.
  con().ANM_MoveAttackStart();
  con().ANM_AttackIdleStart();  // holds its facing from here
  const Vec3 before = monster().root->transform().position();
  tw.StepFrames(10);  // 0.2 s at 4 units/s
  EXPECT_NEAR(glm::distance(monster().root->transform().position(), before), 0.8f, 0.05f);
}

}  // namespace
