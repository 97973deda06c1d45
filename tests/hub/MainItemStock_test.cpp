/*
 * Checks the rules for how many items the hero may carry: how stored numbers are read, and what a
 * chest's item adds. The reading test needs just a bare save store; the chest tests build a hero,
 * grant items to him and compare the store, or his gold, before and after.
 */
#include "hub/MainItemStock.hpp"

#include <gtest/gtest.h>

#include "ads/MainGoldDubleWindow.hpp"
#include "boot/SaveKeys.hpp"
#include "player/HeroRig.hpp"

namespace {

namespace keys = boot::keys;
using hub::MainItemStock;

class MainItemStockTest : public ::testing::Test {
 protected:
  void Build() {
    rig.Build(tw);
    tw.StepFrames(1);
  }
  platform::SaveStore& st() { return tw.store(); }
  testworld::TestWorld tw;
  herotest::HeroRig rig;
};

TEST(MainItemStockRead, StoredValuesReadWithinWhatTheHeroMayCarry) {
  // The limit reads as no less than 10 and no more than 12, so a stored 3 gives 10 and 40 gives
  // 12. The count is then held between 0 and that limit: 99 with a limit of 12 reads as 12.
  const struct {
    const char* what;
    int have;  // stored "ItemHave"; 0 leaves it absent
    int stored;
    int limit;
    int count;
  } cases[] = {
      {"absent limit", 0, 3, 10, 3},        {"negative stock", 0, -5, 10, 0},
      {"above the limit", 0, 11, 10, 10},   {"the bag's limit", 12, 12, 12, 12},
      {"above the bag's", 12, 99, 12, 12},  {"a limit below 10", 3, 10, 10, 10},
      {"a limit above 12", 40, 40, 12, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new store for each row, so that "ItemHave" really is absent where the row says 0.
    platform::SaveStore store;
    if (c.have != 0) store.SetInt(keys::ItemHave, c.have);
    store.SetInt(keys::Item(hub::M_POSION), c.stored);
    EXPECT_EQ(MainItemStock::Have(store), c.limit);
    EXPECT_EQ(MainItemStock::Count(store, hub::M_POSION), c.count);
  }
  platform::SaveStore store;
  store.SetInt(keys::Item(hub::CATHLE_KEY), 250);
  EXPECT_EQ(MainItemStock::Count(store, hub::CATHLE_KEY), 250) << "small keys have no limit";
  store.SetInt(keys::Item(hub::CATHLE_KEY), -2);
  EXPECT_EQ(MainItemStock::Count(store, hub::CATHLE_KEY), 0);
}

TEST_F(MainItemStockTest, AChestsHealingItemGoesInTheBagUnlessTheLimitIsCarried) {
  Build();
  st().SetInt(keys::Item(0), 9);
  MainItemStock::GrantChestItem(st(), *rig.pc, hub::POSION);
  EXPECT_EQ(st().GetInt(keys::Item(0)), 10);
  MainItemStock::GrantChestItem(st(), *rig.pc, hub::POSION);
  EXPECT_EQ(st().GetInt(keys::Item(0)), 10) << "the eleventh is lost";
  // The higher limit makes room for two more: 10 goes to 11, then 12, and the third grant is lost.
  st().SetInt(keys::ItemHave, 12);
  MainItemStock::GrantChestItem(st(), *rig.pc, hub::POSION);
  MainItemStock::GrantChestItem(st(), *rig.pc, hub::POSION);
  MainItemStock::GrantChestItem(st(), *rig.pc, hub::POSION);
  EXPECT_EQ(st().GetInt(keys::Item(0)), 12);
}

TEST_F(MainItemStockTest, SmallKeysHaveNoLimit) {
  Build();
  st().SetInt(keys::Item(hub::CATHLE_KEY), 30);
  MainItemStock::GrantChestItem(st(), *rig.pc, hub::CATHLE_KEY);
  EXPECT_EQ(st().GetInt(keys::Item(hub::CATHLE_KEY)), 31);
}

TEST_F(MainItemStockTest, AChestsGoldGives100AndNothingElseGivesAnything) {
  Build();
  const int gold = rig.pc->PUB_GetGold();
  MainItemStock::GrantChestItem(st(), *rig.pc, hub::GOLD_100);
  EXPECT_EQ(st().GetInt(keys::GOLD), gold + 100);
  // The whole store is kept for comparison, so a write to any key would show, not just one to gold
  // or stock.
  const platform::SaveStore::Map before = st().Values();
  // -1 and 5 lie just outside the healing kinds, which run from 0 to 4.
  for (int item : {-1, 5, 19, 21, 49, 51}) MainItemStock::GrantChestItem(st(), *rig.pc, item);
  EXPECT_EQ(st().Values(), before);
}

TEST_F(MainItemStockTest, AChestsGoldIsDoubledWhileGoldDoublingRuns) {
  rig.Build(tw, [](platform::Scene& s, player::MainPlayerController&) {
    // Switched on while the scene is being built, so the doubling already runs when the chest's
    // gold is granted.
    s.CreateObject("GoldDobuleWindow").AddComponent<ads::MainGoldDubleWindow>().m_GoldModeOn = true;
  });
  tw.StepFrames(1);
  // The gain is measured from whatever the hero starts with.
  const int gold = rig.pc->PUB_GetGold();
  MainItemStock::GrantChestItem(st(), *rig.pc, hub::GOLD_100);
  EXPECT_EQ(rig.pc->PUB_GetGold(), gold + 200);
}

}  // namespace
