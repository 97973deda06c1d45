// The forest's balance, simulated with the real components: the forest's monsters in duels with a
// level-1 hero (MonsterDuel), and the whole forest of "Main" cleared by hand.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "MonsterDuel.hpp"
#include "content/areas/StartArea.hpp"
#include "content/models/MonsterModels.hpp"
#include "content/monsters/MonsterTemplates.hpp"
#include "content/scenes/MainScene.hpp"
#include "enemies/EnemyManager.hpp"
#include "enemies/MainEnemyController.hpp"
#include "hub/MainMedalWindow.hpp"
#include "support/TestWorld.hpp"

namespace {
using enemies::EnemyManager;
using enemies::MainEnemyController;
using monsterduel::Duel;
using monsterduel::kSwordStep;
using player::MainPlayerController;

constexpr int kForestLevel = 1;

// At the forest's recommended level 1, each kind dies in 3 to 5 sword hits and brings the hero
// down in 6 to 10 of its own (means over rolled levels, criticals and seeds).
TEST(ForestBalance, EveryKindFitsLevelOne) {
  std::printf("kind                 sword hits to kill   its hits to down the hero\n");
  for (int kind = 0; kind < content::MonsterModels::kKindCount; ++kind) {
    const monsterduel::Tally t = monsterduel::Fight(kind, kForestLevel);
    const double toKill = t.ToKill(), toDown = t.ToDown();
    const auto name = hub::MainMedalWindow::m_MonsterName[static_cast<size_t>(kind)][boot::EN];
    std::printf("%-20.*s %8.2f %26.2f\n", static_cast<int>(name.size()), name.data(), toKill, toDown);
    EXPECT_GE(toKill, 3.0) << name;
    EXPECT_LE(toKill, 5.0) << name;
    EXPECT_GE(toDown, 6.0) << name;
    EXPECT_LE(toDown, 10.0) << name;
  }
}

// Each kind, woken by the hero coming near, walks up and lands its blows with its own clips and
// attack volume.
TEST(ForestBalance, EveryKindComesAndHits) {
  for (int kind = 0; kind < content::MonsterModels::kKindCount; ++kind) {
    Duel d(kind, 1, kForestLevel, 5);
    const int full = d.hero.pc->m_HP;
    for (int i = 0; i < 40 && d.hero.pc->m_HP == full; ++i) d.tw.AdvanceSeconds(0.25f);
    EXPECT_LT(d.hero.pc->m_HP, full)
        << hub::MainMedalWindow::m_MonsterName[static_cast<size_t>(kind)][boot::EN];
  }
}

// Clearing each of the forest's groups three times brings a level-1 hero the EXP from level 1
// to 12, within a factor of two.
TEST(ForestBalance, ThreeClearsOfEveryGroupReachLevelTwelve) {
  testworld::TestWorld tw;
  tw.world().AddService<content::StartArea>(content::StartArea{content::StartArea::Id::kForest});
  tw.LoadScene("Main", content::BuildMain);
  MainPlayerController& pc = *tw.scene().FindWithTag("Player")->GetComponent<MainPlayerController>();
  std::vector<EnemyManager*> groups;
  for (int i = 0;; ++i) {
    platform::GameObject* g = tw.scene().Find("EnemyGroup" + std::to_string(i));
    if (!g) break;
    groups.push_back(g->GetComponent<EnemyManager>());
    groups.back()->m_MinInterval = groups.back()->m_MaxInterval = 0.1f;
  }
  ASSERT_GE(groups.size(), 6u);
  ASSERT_LE(groups.size(), 10u);
  tw.AdvanceSeconds(0.5f);
  long long paid = 0;
  int gold = 0;
  for (int round = 0; round < 3; ++round) {
    for (EnemyManager* g : groups) {
      MainEnemyController* out = nullptr;
      for (auto& m : g->m_Monsters)
        if (m.Get()->activeSelf()) out = m.Get()->GetComponent<MainEnemyController>();
      ASSERT_NE(out, nullptr) << "a group with nobody out";
      paid += out->m_EXP;
      gold += out->m_GOLD;
      while (!out->m_DeathFlag) out->PUB_DamegeHit(1000, kSwordStep);
      tw.AdvanceSeconds(1.6f);
    }
  }
  tw.AdvanceSeconds(10);  // the level-ups scheduled one after another
  const long long earned = pc.PUB_GetTotalEXP();
  const long long target = MainPlayerController::TotalEXPBelow(12);
  std::printf("3 clears of %zu groups: %lld EXP paid (%lld earned, level %d; level 12 needs %lld), %d gold\n",
              groups.size(), paid, earned, pc.m_LV, target, gold);
  EXPECT_EQ(earned, paid);
  EXPECT_GE(paid, target / 2);
  EXPECT_LE(paid, target * 2);
}

}  // namespace
