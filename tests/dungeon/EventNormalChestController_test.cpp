/*
 * Checks that an item chest grants its content once, in the step that stores its flag, while the
 * window callback 0.8 s later only shows it. Unlike the tool chest, its flag goes by an id of its
 * own, so many chests can hold the same content. ItemChestRig builds one such chest and gathers
 * the callback's numbers in `shown`; amounts and flags are stored before Build and compared after
 * PUB_Open.
 */
#include "dungeon/EventNormalChestController.hpp"

#include <gtest/gtest.h>

#include "boot/SaveKeys.hpp"
#include "dungeon/DungeonRig.hpp"

namespace {
namespace keys = boot::keys;

struct ItemChestRig {
  testworld::TestWorld tw;
  dungeontest::DungeonRig rig;
  dungeon::EventNormalChestController* chest = nullptr;
  std::vector<int> shown;

  // The default id 4 is what the checks on keys::NormalChest(4) rely on.
  void Build(int content, int id = 4) {
    rig.Build(tw, [&](platform::Scene& s) {
      platform::GameObject& o = s.CreateObject("NormalChest");
      o.SetTag("NormalChest");
      chest = &o.AddComponent<dungeon::EventNormalChestController>();
      chest->m_ChestItem = content;
      chest->m_ID = id;
      chest->m_ChestTra = &s.CreateObject("Lid", &o).transform();
      chest->m_ShowFind = [this](int item) { shown.push_back(item); };
    });
    tw.StepFrames(1);
  }
};

// The content is granted with the chest's flag, before its window: a window shown twice, or never
// (the game quit in the 0.8 s gap), changes nothing.
TEST(ItemChest, EachContentIsGrantedOnceInTheStepThatOpensTheChest) {
  // The limit holds for items 0 and 1 but not for keys: 10 potions at a limit of 10 stay 10, while
  // 30 castle keys become 31. Content 50 adds 100 to the gold, so 250 becomes 350.
  const struct {
    const char* what;
    int content;
    int held;         // stored before
    int itemHave;     // the carrying limit stored
    std::string key;  // what the grant changes
    int after;
  } cases[] = {
      {"a potion", 0, 3, 10, keys::Item(0), 4},
      {"a magic juice", 4, 0, 10, keys::Item(4), 1},
      {"a potion beyond the limit is lost", 0, 10, 10, keys::Item(0), 10},
      {"the bag's limit", 1, 10, 12, keys::Item(1), 11},
      {"a castle key has no limit", 20, 30, 10, keys::Item(20), 31},
      {"100 gold", 50, 250, 10, std::string(keys::GOLD), 350},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ItemChestRig r;
    // Both amounts are in the store before the hero and the chest exist, so each starts from them.
    r.tw.store().SetInt(c.key, c.held);
    r.tw.store().SetInt(keys::ItemHave, c.itemHave);
    r.Build(c.content);
    r.chest->PUB_Open();
    EXPECT_EQ(r.tw.store().GetInt(keys::NormalChest(4)), 1);
    EXPECT_EQ(r.tw.store().GetInt(c.key), c.after);
    EXPECT_TRUE(r.shown.empty());
    r.tw.AdvanceSeconds(0.82f);
    EXPECT_EQ(r.shown, std::vector<int>{c.content});
    EXPECT_EQ(r.tw.store().GetInt(c.key), c.after) << "the window only shows";
    EXPECT_EQ(r.chest->gameObject().tag(), "Untagged");
  }
}

TEST(ItemChest, GoldGoesThroughTheHeroAndIsShownOnHisCounter) {
  ItemChestRig r;
  r.Build(50);
  r.chest->PUB_Open();
  EXPECT_EQ(r.rig.pc().m_GOLD, 100);
  EXPECT_EQ(r.rig.pc().m_GoldText->text(), "100");
}

TEST(ItemChest, AnOpenedChestIsFoundOpenAndGrantsNothingMore) {
  ItemChestRig r;
  r.tw.store().SetInt(keys::NormalChest(7), 1);
  // Id 7 with content 0 matches the flag set above; the potion count must then stay at 0.
  r.Build(0, 7);
  r.tw.AdvanceSeconds(0.15f);
  EXPECT_NEAR(
      dungeontest::AngleBetween(r.chest->m_ChestTra->localRotation(), platform::EulerDegrees(-90, 0, 0)), 0,
      0.5f);
  EXPECT_EQ(r.chest->gameObject().tag(), "Untagged");
  r.chest->PUB_Open();
  r.tw.AdvanceSeconds(1);
  EXPECT_EQ(r.tw.store().GetInt(keys::Item(0)), 0);
  EXPECT_TRUE(r.shown.empty());
}

}  // namespace
