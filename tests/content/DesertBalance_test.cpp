// Cleaver Desert's balance, simulated with the real components: its monsters in duels with a hero
// of the desert's recommended level 12 (MonsterDuel), and its boss fought in "Main" as a player
// would.
#include <gtest/gtest.h>

#include <cstdio>

#include "MonsterDuel.hpp"
#include "content/BossFightDriver.hpp"
#include "content/models/MonsterModels.hpp"
#include "hub/ITEM_TYPE.hpp"
#include "hub/MainMedalWindow.hpp"

namespace {
using content::MonsterModels;
using player::MainPlayerController;

constexpr int kDesertLevel = 12;
constexpr int kNextAreaLevel = 23;
constexpr int kPotionPrice = 60;

std::string_view NameOf(int kind) {
  return hub::MainMedalWindow::m_MonsterName[static_cast<size_t>(kind)][boot::EN];
}

// At level 12, each kind dies in 3 to 5 sword hits and brings the hero down in 6 to 10 of its own
// (means over rolled levels, criticals and seeds).
TEST(DesertBalance, EveryKindFitsLevelTwelve) {
  std::printf("kind                 sword hits to kill   its hits to down the hero\n");
  for (int kind = MonsterModels::kDesertFirst; kind < MonsterModels::kDesertEnd; ++kind) {
    const monsterduel::Tally t = monsterduel::Fight(kind, kDesertLevel);
    const std::string_view name = NameOf(kind);
    std::printf("%-20.*s %8.2f %26.2f\n", static_cast<int>(name.size()), name.data(), t.ToKill(), t.ToDown());
    EXPECT_GE(t.ToKill(), 3.0) << name;
    EXPECT_LE(t.ToKill(), 5.0) << name;
    EXPECT_GE(t.ToDown(), 6.0) << name;
    EXPECT_LE(t.ToDown(), 10.0) << name;
  }
}

// Each kind, woken by the hero coming near, walks up and lands its blows with its own clips and
// attack volume.
TEST(DesertBalance, EveryKindComesAndHits) {
  for (int kind = MonsterModels::kDesertFirst; kind < MonsterModels::kDesertEnd; ++kind) {
    monsterduel::Duel d(kind, 1, kDesertLevel, 5);
    const int full = d.hero.pc->m_HP;
    for (int i = 0; i < 40 && d.hero.pc->m_HP == full; ++i) d.tw.AdvanceSeconds(0.25f);
    EXPECT_LT(d.hero.pc->m_HP, full) << NameOf(kind);
  }
}

// What a kill pays, as the controllers roll it: three clears of an area of 6 to 10 groups bring a
// level-12 hero to level 23 within a factor of two (its boss pays on top), and a kill pays for a
// third to a half of a potion.
TEST(DesertBalance, KillsPayTheWayToLevelTwentyThreeAndAPotionEveryFewKills) {
  constexpr int kKillsPerKind = 12;
  double exp = 0, gold = 0;
  int kills = 0;
  for (int kind = MonsterModels::kDesertFirst; kind < MonsterModels::kDesertEnd; ++kind) {
    monsterduel::Duel d(kind, static_cast<uint64_t>(kind), kDesertLevel);
    for (int k = 0; k < kKillsPerKind; ++k) {
      enemies::MainEnemyController& m = d.Out();
      exp += m.m_EXP;
      gold += m.m_GOLD;
      ++kills;
      while (!m.m_DeathFlag) m.PUB_DamegeHit(100000, monsterduel::kSwordStep);
      d.tw.AdvanceSeconds(1.6f);
    }
  }
  const double perKill = exp / kills, goldPerKill = gold / kills;
  const double needed = static_cast<double>(MainPlayerController::TotalEXPBelow(kNextAreaLevel) -
                                            MainPlayerController::TotalEXPBelow(kDesertLevel));
  std::printf("a desert kill pays %.0f EXP and %.1f gold; level %d to %d needs %.0f EXP\n", perKill,
              goldPerKill, kDesertLevel, kNextAreaLevel, needed);
  EXPECT_GE(3 * 6 * perKill, needed / 2);
  EXPECT_LE(3 * 10 * perKill, needed * 2);
  EXPECT_GE(goldPerKill, kPotionPrice / 3.0);
  EXPECT_LE(goldPerKill, kPotionPrice / 2.0);
}

// The Lizardman fought from his gate by a level-12 hero playing well, rolling from his blows and
// backing off while he charges his slam, with the desert chests' two Medium Potions and three
// bought. Over a few seeds, the fight's length, the hero's swings and the boss's landed blows and
// slams.
constexpr bossfight::Boss kLizardman{content::StartArea::Id::kDesertBoss, kDesertLevel, hub::M_POSION, 5,
                                     bossfight::Dodge::kRollAndBackOff};

TEST(DesertBalance, TheLizardmanFallsInAMinuteOrTwoOfGoodPlayAtLevelTwelve) {
  std::printf("seed  seconds  swings  blows taken  slams  potions  boss HP left  hero fell\n");
  float total = 0;
  constexpr int kSeeds = 3;
  for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
    const bossfight::Fight f = bossfight::FightBoss(kLizardman, seed);
    std::printf("%4d %8.1f %7d %12d %6d %8d %13d %10s\n", static_cast<int>(seed),
                static_cast<double>(f.seconds), f.swings, f.blowsTaken, f.slams, f.potions, f.bossHPLeft,
                f.heroFell ? "yes" : "no");
    EXPECT_TRUE(f.bossFell) << "seed " << seed;
    EXPECT_FALSE(f.heroFell) << "seed " << seed;
    total += f.seconds;
  }
  const float mean = total / kSeeds;
  EXPECT_GE(mean, 60.0f);
  EXPECT_LE(mean, 120.0f);
}

}  // namespace
