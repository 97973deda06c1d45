// A fight in the forest of "Main", played by input: the hero locks on, combos and kills, is paid,
// the group sends out the next monster, a mine hurts, a monster brings him down and the game-over
// window's retry takes him home to the hub.
#include <gtest/gtest.h>

#include <string>

#include "boot/SaveKeys.hpp"
#include "content/areas/ReradodOvezadArea.hpp"
#include "content/areas/StartArea.hpp"
#include "content/scenes/MainScene.hpp"
#include "enemies/BombController.hpp"
#include "enemies/BombManager.hpp"
#include "enemies/EnemyManager.hpp"
#include "enemies/MainEnemyController.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/MainPlayerController.hpp"
#include "support/TestWorld.hpp"

namespace {
using enemies::EnemyManager;
using enemies::MainEnemyController;
using platform::Vec3;
using player::MainPlayerController;
namespace keys = boot::keys;

class ForestFight : public ::testing::Test {
 protected:
  void SetUp() override {
    tw.world().AddService<content::StartArea>(content::StartArea{content::StartArea::Id::kForest});
    tw.LoadScene("Main", content::BuildMain);
    pc = tw.scene().FindWithTag("Player")->GetComponent<MainPlayerController>();
    forest = tw.scene().Find("CarbineArea");
    hub = tw.scene().Find("BaseArea");
    tw.AdvanceSeconds(0.5f);
  }

  EnemyManager& Group(int i) {
    return *tw.scene().Find("EnemyGroup" + std::to_string(i))->GetComponent<EnemyManager>();
  }
  MainEnemyController* OutOf(EnemyManager& g) {
    for (auto& m : g.m_Monsters)
      if (m.Get() && m.Get()->activeSelf()) return m.Get()->GetComponent<MainEnemyController>();
    return nullptr;
  }
  // Puts the hero on the ground 2 m in front of `at`, facing it.
  void StandBefore(Vec3 at) {
    pc->transform().SetPosition(at + Vec3(0, 1.05f, -2));
    tw.AdvanceSeconds(0.3f);
  }
  int Stored(std::string_view key) { return tw.store().GetInt(std::string(key), 0); }

  testworld::TestWorld tw;
  MainPlayerController* pc = nullptr;
  platform::GameObject* forest = nullptr;
  platform::GameObject* hub = nullptr;
};

TEST_F(ForestFight, TheHeroArrivesAtTheEntranceWithTheHubSwitchedOff) {
  EXPECT_TRUE(forest->activeInHierarchy());
  EXPECT_FALSE(hub->activeInHierarchy());
  const Vec3 arrival = content::ReradodOvezadLayout::kOrigin + content::ReradodOvezadLayout::kArrival;
  EXPECT_LT(glm::length(pc->transform().position() - arrival), 1.5f);
  for (int i = 0; i < 8; ++i) EXPECT_NE(OutOf(Group(i)), nullptr) << "group " << i << " has nobody out";
}

TEST_F(ForestFight, LockOnComboKillPayRespawnMineDeathAndRetryHome) {
  EnemyManager& first = Group(0);
  MainEnemyController* slime = OutOf(first);
  ASSERT_NE(slime, nullptr);
  StandBefore(slime->transform().position());
  tw.TapAction(platform::InputAction::kFight);
  tw.AdvanceSeconds(0.6f);
  EXPECT_EQ(pc->m_Enemy.Get(), &slime->gameObject()) << "the monster in front is locked on";
  EXPECT_EQ(pc->m_mnNameText->text(), "グリーンスライム") << "its name from the medal catalogue";
  for (int swing = 0; swing < 60 && Stored(keys::Kill) == 0; ++swing) {
    tw.TapAction(platform::InputAction::kAction);
    tw.AdvanceSeconds(0.25f);
  }
  tw.AdvanceSeconds(1.5f);  // the fall and the payout
  EXPECT_EQ(Stored(keys::Kill), 1);
  EXPECT_GT(Stored(keys::GOLD), 0);
  EXPECT_GT(Stored(keys::LV), 1);
  EXPECT_GT(Stored(keys::MaxDamege), 0);

  tw.AdvanceSeconds(first.m_MaxInterval + 0.5f);
  EXPECT_NE(OutOf(first), nullptr) << "the group sends out its next monster";

  // The mine field lays a wave every interval; an armed mine waits a while before it goes off.
  auto& mines = *tw.scene().Find("MineField")->GetComponent<enemies::BombManager>();
  enemies::BombController* armed = nullptr;
  for (float waited = 0; !armed && waited < 2 * mines.m_Interval; waited += 0.5f) {
    tw.AdvanceSeconds(0.5f);
    for (enemies::BombController* b : mines.m_Bombs)
      if (b->m_Rady) armed = b;
  }
  ASSERT_NE(armed, nullptr);
  const int before = pc->m_HP;
  pc->transform().SetPosition(armed->transform().position() + Vec3(0, 1.05f, -1.5f));
  tw.HoldStick(platform::Vec2(0, 1));
  tw.AdvanceSeconds(0.6f);
  tw.ReleaseStick();
  EXPECT_LT(pc->m_HP, before) << "the mine hurt the hero";
  EXPECT_FALSE(armed->m_Rady);

  // Sword away, he waits beside the deepest group's monster until it brings him down.
  tw.TapAction(platform::InputAction::kRun);
  MainEnemyController* oak = OutOf(Group(7));
  ASSERT_NE(oak, nullptr);
  StandBefore(oak->transform().position());
  for (int i = 0; i < 120 && Stored(keys::Die) == 0; ++i) tw.AdvanceSeconds(0.5f);
  EXPECT_EQ(Stored(keys::Die), 1);
  tw.AdvanceSeconds(4);
  auto* over = tw.scene().Find("GameOverWindow")->GetComponent<platform::WindowToggle>();
  ASSERT_TRUE(over->isOn());
  tw.PressButton("RetryButton");
  tw.AdvanceSeconds(3);
  EXPECT_TRUE(hub->activeInHierarchy());
  EXPECT_FALSE(forest->activeInHierarchy());
  EXPECT_GT(pc->m_HP, 0);
  EXPECT_LT(glm::length(pc->transform().position() - Vec3(0, 1.05f, -7)), 2.0f)
      << "home at the hub's arrival";
}

}  // namespace
