/*
 * Checks which objective the hint bar writes for an area, given the language and progress flags in
 * the store. Each case fills the store, builds a bar with one text, calls PUB_Message with an area
 * and compares the text. The bar works out the objective anew at each call, so whoever changes a
 * flag has to call it again afterwards. An area it has no table for must leave the text untouched.
 */
#include "dungeon/HintBarMessage.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "boot/SaveKeys.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "support/TestWorld.hpp"

namespace {

using Flags = std::vector<std::pair<std::string, int>>;

// Build wires only the text; the bar gets language and flags from the store of the world it is
// built in, so the tests set them there.
struct HintBarRig {
  dungeon::HintBarMessage* bar = nullptr;
  void Build(testworld::TestWorld& tw) {
    tw.Build([&](platform::Scene& s) {
      platform::GameObject& o = s.CreateObject("HintBar");
      bar = &o.AddComponent<dungeon::HintBarMessage>();
      platform::GameObject& t = s.CreateObject("HintMes", &o);
      t.AddComponent<platform::RectTransform>();
      bar->m_Mes = &t.AddComponent<platform::Text>();
    });
  }
  const std::string& Shown() const { return bar->m_Mes->text(); }
};

// Flags for the three bosses, the sub quest and medals 0 to 30 without `missing`. With 17 that
// makes 30 medals; -1 equals no number in the loop, so all 31 are set.
Flags AllMedalsBut(int missing) {
  Flags flags{{"BossEnd0", 1}, {"BossEnd1", 1}, {"BossEnd2", 1}, {"SubEnd0", 1}};
  for (int n = 0; n < 31; ++n)
    if (n != missing) flags.emplace_back(boot::keys::Medal(n), 1);
  return flags;
}

TEST(HintBar, ShowsTheFirstObjectiveTheStoredFlagsDoNotShowAsDone) {
  // In the hub the order is BossEnd0, BossEnd1, BossEnd2, SubEnd0, then the medals, and the first
  // one not done is shown: BossEnd1 alone still gives the first boss's area. The forest asks for
  // Tool1 and the desert for Tool2 before their boss, so the hammer does not count in the desert.
  // The castle starts at its boss, and the darkness looks at SubEnd0. A flag counts as set when it
  // is above zero: 7 does, -3 does not.
  const struct {
    const char* what;
    int lang;
    int area;
    Flags flags;
    const char* shown;
  } cases[] = {
      {"a new game in the hub", 1, dungeon::BASE, {}, "Conquer the <color=orange>Reradod Ovezad</color>"},
      {"a new game, Japanese", 0, dungeon::BASE, {}, "<color=orange>カービンの森</color>を攻略する"},
      {"the first boss beaten",
       1,
       dungeon::BASE,
       {{"BossEnd0", 1}},
       "Conquer the <color=orange>Cleaver Desert</color>"},
      {"a later boss alone does not skip the first",
       1,
       dungeon::BASE,
       {{"BossEnd1", 1}},
       "Conquer the <color=orange>Reradod Ovezad</color>"},
      {"three bosses beaten",
       1,
       dungeon::BASE,
       {{"BossEnd0", 1}, {"BossEnd1", 1}, {"BossEnd2", 1}},
       "Conquer the <color=orange>Sub Quest</color>"},
      {"every boss, medal 17 missing", 1, dungeon::BASE, AllMedalsBut(17),
       "Collecting <color=orange>Monster Medals</color>"},
      {"every boss and all 31 medals", 1, dungeon::BASE, AllMedalsBut(-1), "Please wait for updates."},
      {"the forest, nothing done",
       1,
       dungeon::CARVIN,
       {},
       "Find and obtain <color=orange>magical tools</color>"},
      {"the forest with the hammer",
       1,
       dungeon::CARVIN,
       {{"Tool1", 1}},
       "Find the <color=orange>boss room</color> and defeat the boss"},
      {"the forest, boss beaten",
       1,
       dungeon::CARVIN,
       {{"Tool1", 1}, {"BossEnd0", 1}},
       "Explore at your leisure"},
      {"the forest, boss beaten, Japanese",
       0,
       dungeon::CARVIN,
       {{"Tool1", 1}, {"BossEnd0", 1}},
       "自由に探索する"},
      {"the desert with the axe",
       1,
       dungeon::CLEVAR,
       {{"Tool2", 1}},
       "Find the <color=orange>boss room</color> and defeat the boss"},
      {"the desert, the forest's hammer only",
       1,
       dungeon::CLEVAR,
       {{"Tool1", 1}},
       "Find and obtain <color=orange>magical tools</color>"},
      {"the castle", 1, dungeon::MASTIFF, {}, "Find the <color=orange>boss room</color> and defeat the boss"},
      {"the castle, boss beaten", 1, dungeon::MASTIFF, {{"BossEnd2", 1}}, "Explore at your leisure"},
      {"the darkness", 1, dungeon::THE_DARK, {}, "Defeat the <color=orange>Night King</color>"},
      {"the darkness, done, Japanese",
       0,
       dungeon::THE_DARK,
       {{"SubEnd0", 1}},
       "このエリアでやることはありません"},
      {"a stage flag of 7 reads as set",
       1,
       dungeon::CARVIN,
       {{"Tool1", 7}},
       "Find the <color=orange>boss room</color> and defeat the boss"},
      {"a negative stage flag reads as not set",
       1,
       dungeon::CARVIN,
       {{"Tool1", -3}},
       "Find and obtain <color=orange>magical tools</color>"},
  };
  // A fresh world per row keeps the flags of one row out of the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testworld::TestWorld tw;
    tw.store().SetInt(boot::keys::LANG, c.lang);
    // Has to come before PUB_Message, which picks its text from what is stored at that moment.
    for (const auto& [key, value] : c.flags) tw.store().SetInt(key, value);
    HintBarRig rig;
    rig.Build(tw);
    rig.bar->PUB_Message(c.area);
    EXPECT_EQ(rig.Shown(), c.shown);
  }
}

TEST(HintBar, AnAreaOutsideTheTablesLeavesTheBarAsItIs) {
  testworld::TestWorld tw;
  tw.store().SetInt(boot::keys::LANG, 1);
  HintBarRig rig;
  rig.Build(tw);
  // Gives the bar a real text first, so that "left as it is" differs from an empty bar.
  rig.bar->PUB_Message(dungeon::MASTIFF);
  const std::string before = rig.Shown();
  // One index below the tables and three past their end, all on the same bar, so a wrong write by
  // any of them would be seen.
  for (int idx : {-1, 5, 7, 1000}) {
    rig.bar->PUB_Message(idx);
    EXPECT_EQ(rig.Shown(), before) << idx;
  }
}

TEST(HintBar, FollowsTheFlagsAsTheyAreStored) {
  testworld::TestWorld tw;
  tw.store().SetInt(boot::keys::LANG, 1);
  HintBarRig rig;
  rig.Build(tw);
  // The same call is made twice with only the store changed in between; a bar that kept the flags
  // from its first call would repeat the first text.
  rig.bar->PUB_Message(dungeon::CARVIN);
  EXPECT_EQ(rig.Shown(), "Find and obtain <color=orange>magical tools</color>");
  tw.store().SetInt("Tool1", 1);  // a magic-tool chest records the hammer, then refreshes the bar
  rig.bar->PUB_Message(dungeon::CARVIN);
  EXPECT_EQ(rig.Shown(), "Find the <color=orange>boss room</color> and defeat the boss");
}

}  // namespace
