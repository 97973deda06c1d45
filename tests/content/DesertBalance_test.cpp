// Cleaver Desert's balance, simulated with the real components: its monsters in duels with a hero
// of the desert's recommended level 12 (MonsterDuel), and its boss fought in "Main" as a player
// would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "MonsterDuel.hpp"
#include "content/areas/StartArea.hpp"
#include "content/models/MonsterModels.hpp"
#include "content/scenes/MainScene.hpp"
#include "enemies/MainBossController.hpp"
#include "hub/ITEM_TYPE.hpp"
#include "hub/MainItemWindow.hpp"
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

// The Lizardman fought from his gate by a level-12 hero playing well: sword drawn, a swing
// whenever the boss is locked on and none is under way, backing off while the boss charges its
// slam, a Medium Potion when his health runs under a third (he carries the desert chests' two and
// three bought). Over a few seeds, the fight's length, the hero's swings and the boss's landed
// blows and slams.
struct BossFight {
  float seconds = 0;
  int swings = 0;  // that landed
  int blowsTaken = 0, potions = 0, specials = 0, bossHPLeft = 0;
  bool bossFell = false, heroFell = false;
};

constexpr float kStep = platform::Clock::kFixedStep;
constexpr float kGiveUpSeconds = 300;
constexpr int kPotionsCarried = 5;
constexpr int kLevelTwelveHP = 138;  // his full health

BossFight FightTheLizardman(uint64_t seed) {
  testworld::TestWorld tw(seed);
  tw.store().SetInt(boot::keys::LV, kDesertLevel);
  tw.store().SetInt(boot::keys::HP, kLevelTwelveHP);
  tw.store().SetInt(boot::keys::Item(hub::M_POSION), kPotionsCarried);
  tw.world().AddService<content::StartArea>(content::StartArea{content::StartArea::Id::kDesertBoss});
  tw.LoadScene("Main", content::BuildMain);
  auto& hero = *tw.scene().FindWithTag("Player")->GetComponent<player::MainPlayerController>();
  auto& boss = *tw.scene().FindWithTag("Boss")->GetComponent<enemies::MainBossController>();
  auto& items = *tw.scene().FindComponent<hub::MainItemWindow>(true);
  tw.AdvanceSeconds(0.5f);
  tw.TapAction(platform::InputAction::kExamine);
  tw.AdvanceSeconds(8.4f);
  BossFight f;
  if (!boss.m_Execute) return f;
  hero.BTN_Attack();
  bool charging = false, dodging = false;
  int lastHP = hero.m_HP;
  for (; f.seconds < kGiveUpSeconds && !boss.m_DeathFlag && !hero.m_GameOver; f.seconds += kStep) {
    if (boss.m_SPAttackFrame && !charging) ++f.specials;
    charging = boss.m_SPAttackFrame;
    const bool windUp = boss.m_AttackFrame && !boss.m_RotationFrame;
    if (windUp && !dodging) tw.TapAction(platform::InputAction::kRoll);
    dodging = windUp;
    if (charging || windUp) {
      tw.HoldStick(platform::Vec2(0, -1));  // away from the boss the camera looks at
    } else {
      tw.ReleaseStick();
      if (hero.m_Enemy && !hero.m_AttackOn) hero.PUB_Action();
    }
    if (hero.m_HP * 3 < kLevelTwelveHP && f.potions < kPotionsCarried && !hero.m_GameOver) {
      tw.TapAction(platform::InputAction::kItem);  // the item window, opened and closed again
      items.BTN_HealHP(hub::M_POSION);
      tw.TapAction(platform::InputAction::kItem);
      ++f.potions;
    }
    const int bossHP = boss.m_HP;
    tw.StepFrames(1);
    if (boss.m_HP < bossHP) ++f.swings;
    if (hero.m_HP < lastHP) ++f.blowsTaken;
    lastHP = hero.m_HP;
  }
  f.bossFell = boss.m_DeathFlag;
  f.bossHPLeft = std::max(boss.m_HP, 0);
  f.heroFell = hero.m_GameOver;
  return f;
}

TEST(DesertBalance, TheLizardmanFallsInAMinuteOrTwoOfGoodPlayAtLevelTwelve) {
  std::printf("seed  seconds  swings  blows taken  slams  potions  boss HP left  hero fell\n");
  float total = 0;
  constexpr int kSeeds = 3;
  for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
    const BossFight f = FightTheLizardman(seed);
    std::printf("%4d %8.1f %7d %12d %6d %8d %13d %10s\n", static_cast<int>(seed),
                static_cast<double>(f.seconds), f.swings, f.blowsTaken, f.specials, f.potions, f.bossHPLeft,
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
