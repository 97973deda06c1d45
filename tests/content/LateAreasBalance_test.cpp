// The balance of Mastiff Castle and Everlasting Darkness, simulated with the real components: its monsters in
// duels with a hero of the area's recommended level (MonsterDuel), its casters casting.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "MonsterDuel.hpp"
#include "content/BossFightDriver.hpp"
#include "content/models/MonsterModels.hpp"
#include "content/monsters/MonsterStats.hpp"
#include "hub/ITEM_TYPE.hpp"
#include "hub/MainMedalWindow.hpp"
#include "support/TestWorld.hpp"

namespace {
using content::MonsterModels;
using player::MainPlayerController;

constexpr int kPotionPrice = 60;

struct Area {
  const char* name;
  int level;      // its recommended level
  int nextLevel;  // the next area's; 0 after the last
  std::vector<int> kinds;
};

const std::vector<Area>& Areas() {
  static const std::vector<Area> areas{
      {"Mastiff Castle", 23, 35, {16, 18, 19, 20, 21, 22, 23, 24, 25}},
      {"Everlasting Darkness", 35, 0, {26, 27, 28, 29}},
  };
  return areas;
}

std::string_view NameOf(int kind) {
  return hub::MainMedalWindow::m_MonsterName[static_cast<size_t>(kind)][boot::EN];
}

// What a kind must take and deal at its area's level: a common monster dies in 3 to 5 sword hits
// and brings the hero down in 6 to 10 of its own; a room guardian, fought once for a reward, takes
// 6 to 10 and needs only 4 to 7.
struct Bounds {
  double killMin, killMax, downMin, downMax;
};

Bounds BoundsOf(int kind) {
  return content::IsRoomGuardian(kind) ? Bounds{6, 10, 4, 7} : Bounds{3, 5, 6, 10};
}

// Means over rolled levels, criticals and seeds.
TEST(LateAreasBalance, EveryKindFitsItsAreasLevel) {
  for (const Area& area : Areas()) {
    std::printf("%s at level %d: kind, sword hits to kill, its hits to down the hero\n", area.name,
                area.level);
    for (const int kind : area.kinds) {
      const monsterduel::Tally t = monsterduel::Fight(kind, area.level);
      const std::string_view name = NameOf(kind);
      std::printf("  %-20.*s %8.2f %8.2f\n", static_cast<int>(name.size()), name.data(), t.ToKill(),
                  t.ToDown());
      const Bounds b = BoundsOf(kind);
      EXPECT_GE(t.ToKill(), b.killMin) << name;
      EXPECT_LE(t.ToKill(), b.killMax) << name;
      EXPECT_GE(t.ToDown(), b.downMin) << name;
      EXPECT_LE(t.ToDown(), b.downMax) << name;
    }
  }
}

// Each kind, woken by the hero coming near, comes up and lands its blows (or spells) with its own
// clips and attack volume.
TEST(LateAreasBalance, EveryKindComesAndHits) {
  for (const Area& area : Areas()) {
    for (const int kind : area.kinds) {
      monsterduel::Duel d(kind, 1, area.level, 5);
      const int full = d.hero.pc->m_HP;
      for (int i = 0; i < 40 && d.hero.pc->m_HP == full; ++i) d.tw.AdvanceSeconds(0.25f);
      EXPECT_LT(d.hero.pc->m_HP, full) << NameOf(kind);
    }
  }
}

// A caster's spell shows on its "MagicEF" child while it is cast, and only then.
TEST(LateAreasBalance, CastersShowTheirSpellOnlyWhileCasting) {
  for (const int kind : {20, 25, 29}) {
    ASSERT_TRUE(content::Casts(kind));
    monsterduel::Duel d(kind, 2, kind == 29 ? 35 : 23, 5);
    enemies::MainEnemyController& mage = d.Out();
    EXPECT_TRUE(mage.m_MagicAnimation) << NameOf(kind);
    platform::GameObject* spell = mage.gameObject().FindChild("MagicEF");
    ASSERT_NE(spell, nullptr) << NameOf(kind);
    EXPECT_FALSE(spell->activeSelf()) << NameOf(kind);
    bool shown = false;
    for (int i = 0; i < 200 && !shown; ++i) {
      d.tw.StepFrames(1);
      shown = spell->activeSelf();
    }
    EXPECT_TRUE(shown) << NameOf(kind);
    // The cast ends well within the attack clip's 1.3 s.
    bool ended = false;
    for (int i = 0; i < 100 && !ended; ++i) {
      d.tw.StepFrames(1);
      ended = !spell->activeSelf();
    }
    EXPECT_TRUE(ended) << NameOf(kind);
  }
  for (const int kind : {16, 18, 21, 24, 26, 28}) EXPECT_FALSE(content::Casts(kind)) << NameOf(kind);
}

// What a kill pays, as the controllers roll it: three clears of an area of 6 to 10 groups bring a
// hero of its level to the next area's within a factor of two (the boss pays on top), and a kill
// pays for a third to a half of a potion.
TEST(LateAreasBalance, KillsPayTheWayToTheNextAreaAndAPotionEveryFewKills) {
  constexpr int kKillsPerKind = 8;
  for (const Area& area : Areas()) {
    double exp = 0, gold = 0;
    int kills = 0;
    for (const int kind : area.kinds) {
      if (content::IsRoomGuardian(kind)) continue;  // fought once, not in the groups
      monsterduel::Duel d(kind, static_cast<uint64_t>(kind), area.level);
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
    std::printf("a kill in %s pays %.0f EXP and %.1f gold\n", area.name, perKill, goldPerKill);
    if (area.nextLevel > 0) {
      const double needed = static_cast<double>(MainPlayerController::TotalEXPBelow(area.nextLevel) -
                                                MainPlayerController::TotalEXPBelow(area.level));
      std::printf("  level %d to %d needs %.0f EXP\n", area.level, area.nextLevel, needed);
      EXPECT_GE(3 * 6 * perKill, needed / 2) << area.name;
      EXPECT_LE(3 * 10 * perKill, needed * 2) << area.name;
    }
    EXPECT_GE(goldPerKill, kPotionPrice / 3.0) << area.name;
    EXPECT_LE(goldPerKill, kPotionPrice / 2.0) << area.name;
  }
}

// Hell Knight in his throne hall against a hero of the castle's level, running clear while the
// knight charges his slam (its swirl is the tell), with ten small potions, as a castle's kills
// buy. The fight lasts about one to two simulated minutes; the hero comes through it without
// running dry.
constexpr int kKnightPotions = 10;
constexpr bossfight::Boss kHellKnight{content::StartArea::Id::kCastleBoss, 23, hub::POSION, kKnightPotions,
                                      bossfight::Dodge::kRunFromSlam};

// One seed a case, so the fights run side by side.
class HellKnightFight : public ::testing::TestWithParam<uint64_t> {};

TEST_P(HellKnightFight, FallsInAMinuteOrTwoOfGoodPlayAtTheCastlesLevel) {
  const bossfight::Fight f = bossfight::FightBoss(kHellKnight, GetParam());
  std::printf(
      "Hell Knight against a level-23 hero, seed %llu: %.1f s of fight, %d of the hero's 212 HP left, "
      "%d slams run from, %d potions\n",
      static_cast<unsigned long long>(GetParam()), static_cast<double>(f.seconds), f.heroHPLeft, f.slams,
      f.potions);
  EXPECT_TRUE(f.bossFell);
  EXPECT_GE(f.seconds, 50);
  EXPECT_LE(f.seconds, 130);
  EXPECT_FALSE(f.heroFell);
  EXPECT_LT(f.potions, kKnightPotions);
  EXPECT_GE(f.potions, 1) << "his blows land on a hero at close quarters";
}

INSTANTIATE_TEST_SUITE_P(LateAreasBalance, HellKnightFight, ::testing::Values(1u, 2u, 3u));

// Night King in his altar against a hero of the area's level who has cleared its groups a few
// times (LV 37), standing his ground, with Medium Potions. The boss falls in one to two simulated
// minutes, and the hero never runs dry.
constexpr int kKingPotions = 12;
constexpr bossfight::Boss kNightKing{content::StartArea::Id::kDarknessBoss, 37, hub::M_POSION, kKingPotions,
                                     bossfight::Dodge::kStandGround};

TEST(LateAreasBalance, NightKingFallsInAMinuteOrTwoOfGoodPlay) {
  for (const uint64_t seed : {1u, 2u}) {
    const bossfight::Fight f = bossfight::FightBoss(kNightKing, seed);
    std::printf("Night King at level %d, seed %llu: %.0f s, %d potions, hero %s\n", kNightKing.level,
                static_cast<unsigned long long>(seed), static_cast<double>(f.seconds), f.potions,
                f.heroFell ? "fell" : "stands");
    EXPECT_TRUE(f.bossFell);
    EXPECT_FALSE(f.heroFell);
    EXPECT_GE(f.seconds, 60);
    EXPECT_LE(f.seconds, 120);
    EXPECT_LT(f.potions, kKingPotions);
  }
}

}  // namespace
