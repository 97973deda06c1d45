/*
 * Checks that opening a magic-tool chest stores the chest's flag and its find at once, and only
 * about 0.8 s later asks for the get window and sets the map arrow. The fixture builds one chest
 * in a DungeonRig world, and the window callback appends each number it gets to `shown`. Tests put
 * flags in the store, build, call PUB_Open and then advance the clock, checking before and after
 * the delay. A flag the chest should find on loading must be stored before Build.
 */
#include "dungeon/ChestEventController.hpp"

#include <gtest/gtest.h>

#include "boot/SaveKeys.hpp"
#include "dungeon/DungeonRig.hpp"
#include "platform/render/ParticleSystem.hpp"

namespace {
namespace keys = boot::keys;
using dungeon::HintBarMessage;

// A magic-tool chest whose get window is a record of the numbers it was asked to show.
class ToolChest : public ::testing::Test {
 protected:
  // `content` is both what the chest holds and the number in its flag: Build(1) gives a chest that
  // writes keys::Chest(1) and keys::Tool(1).
  void Build(int content) {
    rig.Build(tw, [&](platform::Scene& s) {
      platform::GameObject& o = s.CreateObject("Chest");
      o.SetTag("Chest");
      chest = &o.AddComponent<dungeon::ChestEventController>();
      chest->m_ChestItem = content;
      chest->m_ChestTra = &s.CreateObject("Lid", &o).transform();
      chest->m_MapArrow = rig.arrow;
      chest->m_AreaTgt = &s.CreateObject("BossRing").transform();
      chest->m_ShowFind = [this](int item) { shown.push_back(item); };
      chest->m_EF = &s.CreateObject("Glow", &o).AddComponent<platform::ParticleSystem>();
      chest->m_EF->playOnAwake = false;
    });
    tw.StepFrames(1);
  }
  // Degrees left until the lid stands at 90 about z, its open pose. A lid with no rotation gives
  // 90, a fully open one 0.
  float LidFromOpen() const {
    return dungeontest::AngleBetween(chest->m_ChestTra->localRotation(), platform::EulerDegrees(0, 0, 90));
  }
  testworld::TestWorld tw;
  dungeontest::DungeonRig rig;
  dungeon::ChestEventController* chest = nullptr;
  std::vector<int> shown;
};

// Quitting in the 0.8 s before the window opened used to lose the tool for good: the chest was
// stored opened and the window granted the tool.
TEST_F(ToolChest, TheToolIsStoredInTheSameStepAsTheChest) {
  Build(1);
  // Turned on first, so that finding it off after PUB_Open shows the chest did it.
  rig.pc().m_SerchBtn->SetActive(true);
  chest->PUB_Open();
  EXPECT_EQ(tw.store().GetInt(keys::Chest(1)), 1);
  EXPECT_EQ(tw.store().GetInt(keys::Tool(1)), 1) << "granted before the window shows it";
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(chest->gameObject().tag(), "Untagged");
  EXPECT_FALSE(rig.pc().m_SerchBtn->activeSelf());
  EXPECT_TRUE(chest->m_EF->IsPlaying());
  tw.AdvanceSeconds(0.82f);
  EXPECT_EQ(shown, std::vector<int>{1});
  EXPECT_EQ(rig.arrow->Target(), &chest->m_AreaTgt->gameObject());
  // By now 1.07 s have passed since opening, and the lid must have come to rest.
  tw.AdvanceSeconds(0.25f);
  EXPECT_NEAR(LidFromOpen(), 0, 0.5f);
  chest->PUB_Open();
  tw.AdvanceSeconds(1);
  EXPECT_EQ(shown, std::vector<int>{1}) << "a chest opens once";
}

// The hint bar is refreshed for the area of the tool, and sees it already found.
TEST_F(ToolChest, EachContentGrantsItsFindAndRefreshesOnlyItsAreasHint) {
  // Contents 1 and 2 expect the boss-room hint, because the tool just stored already counts as
  // found when the bar is refreshed. Content 100 grants no tool: it sets the carrying limit to 12.
  const struct {
    int content;
    std::string grantKey;
    int granted;
    const char* hint;  // English; empty: the bar is left alone
  } cases[] = {
      {0, keys::Tool(0), 1, ""},
      {1, keys::Tool(1), 1, "Find the <color=orange>boss room</color> and defeat the boss"},
      {2, keys::Tool(2), 1, "Find the <color=orange>boss room</color> and defeat the boss"},
      {100, std::string(keys::ItemHave), 12, ""},
  };
  // Each row has a world of its own instead of the fixture's, so no flag carries over from the row
  // before, and `m_AreaTgt` is left null for the arrow check.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    testworld::TestWorld world;
    dungeontest::DungeonRig r;
    dungeon::ChestEventController* ch = nullptr;
    std::vector<int> seen;
    world.store().SetInt(keys::LANG, 1);
    r.Build(world, [&](platform::Scene& s) {
      platform::GameObject& o = s.CreateObject("Chest");
      o.SetTag("Chest");
      ch = &o.AddComponent<dungeon::ChestEventController>();
      ch->m_ChestItem = c.content;
      ch->m_ChestTra = &s.CreateObject("Lid", &o).transform();
      ch->m_MapArrow = r.arrow;
      ch->m_ShowFind = [&seen](int item) { seen.push_back(item); };
    });
    // A marker text: if it is still there after opening, the bar was not refreshed.
    r.hintBar->m_Mes->SetText("before");
    ch->PUB_Open();
    EXPECT_EQ(world.store().GetInt(c.grantKey), c.granted);
    EXPECT_EQ(world.store().GetInt(keys::Chest(c.content)), 1);
    world.AdvanceSeconds(0.82f);
    EXPECT_EQ(seen, std::vector<int>{c.content});
    // `*c.hint` reads the first character, which is the terminating zero for an empty string, so
    // those rows expect "before".
    EXPECT_EQ(r.hintBar->m_Mes->text(), *c.hint ? c.hint : "before");
    EXPECT_EQ(r.arrow->Target(), nullptr) << "no objective set: the arrow stays";
  }
}

TEST_F(ToolChest, AnOpenedChestIsFoundOpenAndUntaggedOnLoading) {
  tw.store().SetInt(keys::Chest(2), 1);
  Build(2);
  tw.AdvanceSeconds(0.15f);
  EXPECT_NEAR(LidFromOpen(), 0, 0.5f);
  EXPECT_EQ(chest->gameObject().tag(), "Untagged");
  chest->PUB_Open();
  // Waits longer than the 0.8 s delay, so a window wrongly scheduled would have shown up by now.
  tw.AdvanceSeconds(1);
  EXPECT_TRUE(shown.empty());
}

}  // namespace
