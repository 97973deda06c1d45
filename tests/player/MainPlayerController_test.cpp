/*
 * Exercises the hero's progression: the level table, EXP and level-ups, gold, healing and medal
 * bonuses. Tests that need saved values write them to the store before Create(), because the
 * controller takes its starting state from there. They then call the PUB_ methods and compare the
 * controller's fields, the label texts and the store. Level-ups run as delayed calls, so those
 * tests advance the world's time, at 50 frames per second, before they look at the result.
 */
#include "player/MainPlayerController.hpp"

#include <gtest/gtest.h>

#include "boot/SaveKeys.hpp"
#include "player/HeroRig.hpp"

namespace {
namespace keys = boot::keys;
using player::MainPlayerController;

using Progress = herotest::HeroTest;

// exp is the amount needed to leave the level, so the last row, level 50, carries -1 instead of a
// threshold.
struct LevelRow {
  int level, hp, atk, vit, mp, exp;
};

class LevelTable : public ::testing::TestWithParam<LevelRow> {};

TEST_P(LevelTable, RowAsPrinted) {
  testworld::TestWorld tw;
  herotest::HeroRig rig;
  rig.Build(tw);
  const LevelRow r = GetParam();
  // Rows are zero-based: level 1 is index 0 and level 50 is index 49.
  const auto& row = rig.pc->mc_LevelParamTable[static_cast<size_t>(r.level - 1)];
  EXPECT_EQ(row[MainPlayerController::HP], r.hp);
  EXPECT_EQ(row[MainPlayerController::ATK], r.atk);
  EXPECT_EQ(row[MainPlayerController::VIT], r.vit);
  EXPECT_EQ(row[MainPlayerController::MP], r.mp);
  EXPECT_EQ(row[MainPlayerController::EXP], r.exp);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LevelTable,
    ::testing::Values(LevelRow{1, 60, 8, 0, 10, 16}, LevelRow{9, 120, 21, 1, 36, 751},
                      LevelRow{10, 125, 23, 1, 39, 809}, LevelRow{18, 183, 35, 5, 57, 4720},
                      LevelRow{19, 188, 38, 4, 60, 5192}, LevelRow{20, 194, 40, 4, 61, 5711},
                      LevelRow{33, 285, 65, 8, 86, 19717}, LevelRow{46, 390, 95, 15, 108, 62023},
                      LevelRow{50, 428, 106, 15, 114, -1}));

// The function adds up the thresholds of the levels below its argument, so level 3 needs 16 + 28 =
// 44 and level 1 needs nothing. The difference of two sums is the EXP it takes to climb from one
// level to the other.
TEST(LevelTableSums, ThresholdsBetweenTheAreasRecommendedLevels) {
  EXPECT_EQ(MainPlayerController::TotalEXPBelow(1), 0);
  EXPECT_EQ(MainPlayerController::TotalEXPBelow(3), 16 + 28);
  EXPECT_EQ(MainPlayerController::TotalEXPBelow(12), 4036);
  EXPECT_EQ(MainPlayerController::TotalEXPBelow(23) - MainPlayerController::TotalEXPBelow(12), 47908);
  EXPECT_EQ(MainPlayerController::TotalEXPBelow(35) - MainPlayerController::TotalEXPBelow(23), 162560);
}

TEST_F(Progress, FreshGameShowsLevelOneWithFullGauges) {
  Create();
  EXPECT_EQ(pc().m_LV, 1);
  EXPECT_EQ(pc().m_HP, 60);
  EXPECT_EQ(pc().m_MP, 10);
  EXPECT_EQ(pc().m_ATK, 8);
  EXPECT_EQ(pc().m_VIT, 0);
  EXPECT_EQ(pc().m_AttackCntMax, 2);
  EXPECT_EQ(pc().m_LVText->text(), "1");
  EXPECT_EQ(pc().m_HPText->text(), "60 / 60");
  EXPECT_EQ(pc().m_MPText->text(), "10 / 10");
  EXPECT_EQ(pc().m_GoldText->text(), "0");
  EXPECT_FLOAT_EQ(pc().m_EXPGage->fillAmount, 0);
  EXPECT_FLOAT_EQ(pc().m_Movespeed, 6);
  EXPECT_EQ(rig.status->m_ATKText->text(), "8(+0)");
  EXPECT_EQ(rig.status->m_VITText->text(), "0(+0)");
  EXPECT_EQ(rig.status->m_HPText->text(), "60 / 60");
}

// 30 % of the level 1 maximum of 60 is 18. The raised value lives in memory only, so the store
// still holds 0 after Create().
TEST_F(Progress, StoredHpZeroComesBackAtThirtyPercentUnsaved) {
  tw.store().SetInt(keys::HP, 0);
  Create();
  EXPECT_EQ(pc().m_HP, 18);
  EXPECT_EQ(pc().m_HPText->text(), "18 / 60");
  EXPECT_EQ(tw.store().GetInt(keys::HP, -1), 0);
}

// The whole surplus is kept: 10 + 40 − 16 = 34 carries over, which passes level 2's 28 as well.
TEST_F(Progress, GainOfFortyAtLevelOneWithTenKeepsTheWholeSurplus) {
  tw.store().SetInt(keys::EXP, 10);
  tw.store().SetInt(keys::HP, 30);
  Create();
  pc().PUB_UpdateEXP(40, 0);
  // While the level-up waits, m_EXP stands at the threshold of 16, the surplus sits in m_PendEXP
  // and the store keeps the old 10.
  EXPECT_EQ(pc().m_EXP, 16);
  EXPECT_EQ(pc().m_PendEXP, 34);
  EXPECT_EQ(tw.store().GetInt(keys::EXP, -1), 10);
  EXPECT_FLOAT_EQ(pc().m_EXPGage->fillAmount, 1);
  // The first level-up is due after 0.2 s, at frame 10, so frames 9 and 11 lie on either side of
  // it.
  tw.StepFrames(9);
  EXPECT_EQ(pc().m_LV, 1);
  tw.StepFrames(2);
  EXPECT_EQ(pc().m_LV, 2);
  EXPECT_EQ(MaxHP(), 68);
  EXPECT_EQ(MaxMP(), 15);
  // The level-up heals in part instead of filling the gauge. The 27 matches 40 % of the new
  // maximum, 68 × 0.4 = 27.2 cut to a whole number, and the 6 MP match 15 × 0.4.
  EXPECT_EQ(pc().m_HP, 30 + 27);
  EXPECT_EQ(pc().m_MP, 15);  // 10 + 6, capped
  EXPECT_EQ(pc().m_ATK, 10);
  EXPECT_EQ(pc().m_HPText->text(), "57 / 68");
  EXPECT_EQ(pc().m_LVText->text(), "2");
  EXPECT_EQ(tw.store().GetInt(keys::LV, -1), 2);
  EXPECT_EQ(tw.store().GetInt(keys::HP, -1), 57);
  // The surplus is split again at level 2: m_EXP stands at the threshold of 28 and 34 − 28 = 6
  // waits for the next level-up.
  EXPECT_EQ(pc().m_EXP, 28);
  EXPECT_EQ(pc().m_PendEXP, 6);
  // The second delay is 0.4 s, 20 frames counted from frame 10, so frame 31 is just past it. The
  // remaining 6 EXP are below level 3's threshold of 49 and are therefore saved.
  tw.StepFrames(20);
  EXPECT_EQ(pc().m_LV, 3);
  EXPECT_EQ(pc().m_EXP, 6);
  EXPECT_EQ(tw.store().GetInt(keys::EXP, -1), 6);
}

// With 10 + 5 = 15 against a threshold of 16 there is no level-up to wait for, so the store is
// written in the same call.
TEST_F(Progress, GainBelowTheThresholdIsSavedAtOnce) {
  tw.store().SetInt(keys::EXP, 10);
  Create();
  pc().PUB_UpdateEXP(5, 0);
  EXPECT_EQ(pc().m_EXP, 15);
  EXPECT_EQ(tw.store().GetInt(keys::EXP, -1), 15);
  EXPECT_FLOAT_EQ(pc().m_EXPGage->fillAmount, 15.0f / 16.0f);
  EXPECT_FALSE(pc().IsInvoking(&MainPlayerController::LevelUp));
}

TEST_F(Progress, SeveralThresholdsLevelUpOneByOneWithGrowingDelays) {
  Create();
  // The thresholds of levels 1, 2 and 3 plus 5, so exactly three level-ups follow and 5 EXP
  // remain.
  pc().PUB_UpdateEXP(16 + 28 + 49 + 5, 0);
  // Due 0.2, 0.4 and 0.6 s after the level-up before each: frames 10, 30 and 60.
  const struct {
    // Frames count from the gain, not from the step before. Each due frame is checked one frame
    // early and one frame late, and frame 200 shows that no fourth level-up follows.
    int frame, level;
  } steps[] = {{9, 1}, {11, 2}, {29, 2}, {31, 3}, {59, 3}, {61, 4}, {200, 4}};
  int frame = 0;
  for (const auto& step : steps) {
    tw.StepFrames(step.frame - frame);
    frame = step.frame;
    EXPECT_EQ(pc().m_LV, step.level) << "at frame " << step.frame;
  }
  EXPECT_EQ(pc().m_EXP, 5);
  // The delay grows by 0.2 s with each level-up of a chain and keeps its last value when the chain
  // ends.
  EXPECT_FLOAT_EQ(pc().m_PendTime, 0.6f);
}

// Reaching 16 of 16 is enough to level up; the surplus is then 0, and zero amounts still get their
// popups.
TEST_F(Progress, ExactThresholdLeavesNoSurplus) {
  Create();
  pc().PUB_UpdateEXP(16, 0);
  EXPECT_EQ(pc().m_PendEXP, 0);
  EXPECT_TRUE(rig.Showing("+16EXP"));
  EXPECT_TRUE(rig.Showing("+0G"));
  tw.AdvanceSeconds(0.3f);
  for (const char* text : {"LEVEL UP", "+27", "+6", "+0EXP"}) EXPECT_TRUE(rig.Showing(text)) << text;
  EXPECT_EQ(pc().m_LV, 2);
  EXPECT_EQ(pc().m_EXP, 0);
  EXPECT_EQ(tw.store().GetInt(keys::EXP, -1), 0);
}

// A gain during the wait joins the pending surplus, 4 + 30 = 34, because m_EXP already stands at
// the threshold.
TEST_F(Progress, EXPGainedWhileALevelUpIsPendingIsKeptWhole) {
  Create();
  pc().PUB_UpdateEXP(20, 0);  // 4 over the first threshold
  pc().PUB_UpdateEXP(30, 0);  // arrives before the level-up runs
  EXPECT_EQ(pc().m_EXP, 16);
  EXPECT_EQ(pc().m_PendEXP, 34);
  tw.AdvanceSeconds(1.0f);
  // 34 EXP at level 2 (threshold 28): one more level-up, 6 left, nothing lost.
  EXPECT_EQ(pc().m_LV, 3);
  EXPECT_EQ(pc().m_EXP, 6);
  // The total counts the levels already passed: 16 + 28 + 6 = 50, which is the 20 and 30 gained.
  EXPECT_EQ(pc().PUB_GetTotalEXP(), 50);
}

// The last level has no threshold, so the 30 EXP are dropped without a popup, a level-up or any
// movement of the gauge.
TEST_F(Progress, AtLevelFiftyOnlyGoldIsAdded) {
  tw.store().SetInt(keys::LV, 50);
  Create();
  pc().PUB_UpdateEXP(30, 12);
  EXPECT_EQ(pc().m_EXP, 0);
  EXPECT_EQ(pc().m_GOLD, 12);
  EXPECT_EQ(rig.Shown(), std::vector<std::string>{"+12G"});
  EXPECT_FALSE(pc().IsInvoking(&MainPlayerController::LevelUp));
  EXPECT_FLOAT_EQ(pc().m_EXPGage->fillAmount, 0);
  EXPECT_EQ(pc().PUB_GetNextEXP(), 0);
  EXPECT_EQ(pc().PUB_GetTotalEXP(), MainPlayerController::TotalEXPBelow(50));
}

TEST_F(Progress, GoldIsCappedInRedAndTurnsWhiteOnSpending) {
  // Starting 10 below the cap, a gain of 20 loses half of itself, yet the popup shows the full
  // +20G.
  tw.store().SetInt(keys::GOLD, MainPlayerController::mc_MaxGoldNum - 10);
  Create();
  pc().PUB_UpdateGold(20);
  EXPECT_EQ(pc().m_GOLD, 99999999);
  EXPECT_TRUE(rig.Showing("+20G"));
  EXPECT_EQ(tw.store().GetInt(keys::GOLD, 0), 99999999);
  EXPECT_EQ(pc().m_GoldText->text(), "99999999");
  // More red than green is enough to tell the capped colour from white, whose components are
  // equal.
  EXPECT_GT(pc().m_GoldText->color.x, pc().m_GoldText->color.y);
  // PUB_UpdateGold2 subtracts its argument: 99999999 − 500 = 99999499.
  pc().PUB_UpdateGold2(500);
  EXPECT_EQ(pc().m_GOLD, 99999499);
  EXPECT_EQ(pc().m_GoldText->color, platform::Color(1, 1, 1, 1));
  pc().PUB_UpdateGold(1);
  EXPECT_EQ(pc().m_GoldText->color, platform::Color(1, 1, 1, 1));
}

TEST_F(Progress, HealsStopAtTheMaximumAndSpendingAtZero) {
  tw.store().SetInt(keys::HP, 55);
  tw.store().SetInt(keys::MP, 4);
  Create();
  pc().PUB_HPHeal(50);
  EXPECT_EQ(pc().m_HP, 60);
  EXPECT_TRUE(rig.Showing("+50"));
  EXPECT_EQ(tw.store().GetInt(keys::HP, 0), 60);
  // The two checks tell whether a heal would do anything: HP is full at 60, while MP stands at 4
  // of 10.
  EXPECT_FALSE(pc().PUB_GetHPHealCheack());
  EXPECT_TRUE(pc().PUB_GetMPHealCheack());
  pc().PUB_MPHeal(3);
  EXPECT_EQ(pc().m_MP, 7);
  // PUB_UpdateMP spends MP. Asking for 1000 with only 7 left ends at 0, not below.
  pc().PUB_UpdateMP(1000);
  EXPECT_EQ(pc().m_MP, 0);
  EXPECT_EQ(pc().m_MPText->text(), "0 / 10");
  EXPECT_EQ(tw.store().GetInt(keys::MP, -1), 0);
  pc().PUB_AllHeal();
  EXPECT_EQ(pc().m_MP, 10);
  EXPECT_EQ(rig.status->m_MPText->text(), "10 / 10");
}

// PUB_MedalSet reads the worn medal from the store on each call and must replace the earlier
// bonus, not add to it. Otherwise the second call would give 4 hits instead of 3. A stored -1
// means no medal.
TEST_F(Progress, ComboMedalAppliedTwiceCountsOnceAndComesOff) {
  Create();
  tw.store().SetInt(keys::SetMedal, 18);  // MN19_MACINE_GOLEM: CMB 1
  pc().PUB_MedalSet();
  EXPECT_EQ(pc().m_AttackCntMax, 3);
  pc().PUB_MedalSet();
  EXPECT_EQ(pc().m_AttackCntMax, 3);
  tw.store().SetInt(keys::SetMedal, -1);
  pc().PUB_MedalSet();
  EXPECT_EQ(pc().m_AttackCntMax, 2);
}

TEST_F(Progress, MedalBonusChangesTheMaximaButNotTheCurrentValues) {
  tw.store().SetInt(keys::SetMedal, 22);  // MN23_CLEY_GARDIAN: HP 30, MP 10
  Create();
  EXPECT_EQ(MaxHP(), 90);
  EXPECT_EQ(MaxMP(), 20);
  EXPECT_EQ(pc().m_HPText->text(), "60 / 90");
  tw.store().SetInt(keys::SetMedal, 8);  // MN09_PIT_WOLF: SPD 1
  // Writing SetMedal alone changes nothing, so this heal still fills up to the old medal's 90.
  // PUB_MedalSet then lowers the maximum to 60 and leaves the current 90 alone, while the status
  // window shows no more than the maximum.
  pc().PUB_AllHeal();
  pc().PUB_MedalSet();
  EXPECT_EQ(pc().m_HP, 90);
  EXPECT_EQ(MaxHP(), 60);
  EXPECT_EQ(rig.status->m_HPText->text(), "60 / 60");
  EXPECT_FLOAT_EQ(pc().m_Runspeed, 7);
  EXPECT_FLOAT_EQ(pc().m_Havespeed, 5);
  EXPECT_FLOAT_EQ(pc().m_Movespeed, 6);  // takes effect at the next state switch
}

// The level-up must put the bonus on top of the new row: ATK 10 + 2 = 12 and HP 68 + 20 = 88. The
// status text keeps the two parts of ATK separate.
TEST_F(Progress, MedalBonusSurvivesALevelUp) {
  tw.store().SetInt(keys::SetMedal, 14);  // MN15_GRIMM_LIZARD: HP 20, ATK 2
  Create();
  EXPECT_EQ(pc().m_ATK, 10);
  EXPECT_EQ(MaxHP(), 80);
  pc().PUB_UpdateEXP(16, 0);
  tw.AdvanceSeconds(0.3f);
  EXPECT_EQ(pc().m_LV, 2);
  EXPECT_EQ(pc().m_ATK, 12);
  EXPECT_EQ(pc().m_VIT, 0);
  EXPECT_EQ(MaxHP(), 88);
  EXPECT_EQ(MaxMP(), 15);
  EXPECT_EQ(rig.status->m_ATKText->text(), "10(+2)");
}

TEST_F(Progress, AutoMpMedalRegeneratesOneEveryTenSeconds) {
  tw.store().SetInt(keys::SetMedal, 30);
  tw.store().SetInt(keys::MP, 2);
  Create();
  EXPECT_TRUE(pc().m_AutoMPHeal);
  // 9.9 s and then 10.1 s in total enclose the single tick at 10 s.
  tw.AdvanceSeconds(9.9f);
  EXPECT_EQ(pc().m_MP, 2);
  tw.AdvanceSeconds(0.2f);
  EXPECT_EQ(pc().m_MP, 3);
}

TEST_F(Progress, NextAndTotalEXP) {
  tw.store().SetInt(keys::LV, 3);
  tw.store().SetInt(keys::EXP, 10);
  Create();
  // Level 3 needs 49, so 49 − 10 = 39 are missing; the total is 16 + 28 + 10 = 54.
  EXPECT_EQ(pc().PUB_GetNextEXP(), 39);
  EXPECT_EQ(pc().PUB_GetTotalEXP(), 54);
}

// An index that matches no medal must add no bonus, so ATK stays at the level 1 value of 8.
TEST_F(Progress, ADamagedSetMedalIsLoggedAndIgnored) {
  tw.store().SetInt(keys::SetMedal, 77);
  Create();
  EXPECT_EQ(pc().m_ATK, 8);
  EXPECT_TRUE(tw.log().Contains("SetMedal 77"));
}

}  // namespace
