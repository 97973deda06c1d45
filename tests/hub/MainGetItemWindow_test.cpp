/*
 * Tests the window that announces a found magic tool or the bag. PUB_SetItemIndex is the way in:
 * for a known number it opens the toggle, fills in picture and texts in the stored language,
 * records the find in the save store and brings the tool's button into the tool list. The window
 * and the list share the same four button objects, so a find announced by one is seen in the
 * other. A number outside the catalogue has to leave the toggle, the store and the buttons as they
 * were.
 */
#include "hub/MainGetItemWindow.hpp"

#include <gtest/gtest.h>

#include <string>

#include "boot/SaveKeys.hpp"
#include "hub/MainMagicToolWindow.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "support/TestWorld.hpp"

namespace {
namespace keys = boot::keys;
using hub::MainGetItemWindow;
using hub::TOOL_TYPE;

// The bag goes through the same call as the tools, but its number lies outside the range 0 to 3
// that indexes the buttons and sprites.
constexpr int kBag = static_cast<int>(TOOL_TYPE::BAG1);

// The announcement on its toggle, with the tool list's four buttons (hidden, as before a find).
class GetTool : public ::testing::Test {
 protected:
  void SetUp() override {
    tw.Build([&](platform::Scene& s) {
      platform::GameObject& o = s.CreateObject("GetNewMagicToolWindow");
      o.AddComponent<platform::RectTransform>();
      toggle = &o.AddComponent<platform::WindowToggle>();
      w = &o.AddComponent<MainGetItemWindow>();
      // Without this listener the toggle would turn on but PUB_Open would not run.
      toggle->onShown.AddListener(*w, [this] { w->PUB_Open(); });
      w->m_MagicToolImage = &Ui<platform::Image>(s, "Image", o);
      w->m_MagicToolTitleText = &Ui<platform::Text>(s, "Title", o);
      w->m_MagicToolNameText = &Ui<platform::Text>(s, "Name", o);
      w->m_MagicToolExpText = &Ui<platform::Text>(s, "Exp", o);
      // The list has to exist before the loop below, which takes its buttons from it.
      BuildToolList(s);
      for (size_t i = 0; i < w->m_MagicToolBtn.size(); ++i) {
        // Both windows point at the same button object, so showing it here also shows it in the
        // list; no copy has to be kept in step.
        w->m_MagicToolBtn[i] = list->m_MagicToolBtn[i];
        w->m_MagicToolSprite[i] = &sprites[i];
      }
      // The bag has a picture of its own, kept apart from the four that are indexed by tool
      // number.
      w->m_BagSprite = &bagSprite;
      // The link to the list lets a find refresh a list that is already open.
      w->m_ToolList = list;
    });
    tw.StepFrames(1);
  }
  // The tool list, closed, its buttons hidden as before any find.
  void BuildToolList(platform::Scene& s) {
    platform::GameObject& o = s.CreateObject("ToolWindow");
    o.AddComponent<platform::RectTransform>();
    list = &o.AddComponent<hub::MainMagicToolWindow>();
    listToggle = &o.AddComponent<platform::WindowToggle>();
    listToggle->onShown.AddListener(*list, [this] { list->PUB_Open(); });
    listToggle->onHidden.AddListener(*list, [this] { list->PUB_Close(); });
    for (size_t i = 0; i < list->m_MagicToolBtn.size(); ++i) {
      list->m_MagicToolText[i] = &Ui<platform::Text>(s, "ToolBtn", o);
      // The button is the object that carries the caption, so hiding it hides both.
      list->m_MagicToolBtn[i] = &list->m_MagicToolText[i]->gameObject();
      list->m_MagicToolBtn[i]->SetActive(false);
    }
    list->m_NoToolText = &Ui<platform::Text>(s, "NoTool", o);
  }
  // Makes a child object with a RectTransform first and the wanted component second, and returns
  // the component.
  template <class T>
  T& Ui(platform::Scene& s, const char* name, platform::GameObject& parent) {
    platform::GameObject& o = s.CreateObject(name, &parent);
    o.AddComponent<platform::RectTransform>();
    return o.AddComponent<T>();
  }
  // Expects a tool from 0 to 3; the cast would turn a negative number into a huge index.
  bool ButtonShown(int tool) { return w->m_MagicToolBtn[static_cast<size_t>(tool)]->activeSelf(); }

  testworld::TestWorld tw;
  std::array<platform::Sprite, 4> sprites{};
  platform::Sprite bagSprite{};
  platform::WindowToggle* toggle = nullptr;
  MainGetItemWindow* w = nullptr;
  hub::MainMagicToolWindow* list = nullptr;
  platform::WindowToggle* listToggle = nullptr;
};

TEST_F(GetTool, AnnouncesEachToolInTheStoredLanguageAndListsIt) {
  const struct {
    int lang;
    int tool;
    const char* title;
    const char* name;
    const char* exp;
  } cases[] = {
      {boot::JP, 0, "魔道具を入手しました!", "魔法の珠",
       "MPを全て消費することで、「スカイピア」に帰還することが出来ます。"},
      {boot::EN, 0, "I got the Magic Tool!", "Magic Ball",
       "By consuming all of your MP, you can return to the 「Zidodo」."},
      {boot::EN, 1, "I got the Magic Tool!", "Magic Hammer",
       "A shockwave is generated, which can destroy rocks.(MP 2)"},
      {boot::JP, 2, "魔道具を入手しました!", "魔法の斧", "竜巻が発生し、柵を破壊できます。(消費MP2)"},
      {boot::EN, 2, "I got the Magic Tool!", "Magic Axe", "Tornado will strike and destroy the fence.(MP 2)"},
      {boot::EN, 3, "I got the Magic Tool!", "Magic Arrow", "You can shoot arrows of magical power.(MP 1)"},
  };
  // The cases share one world, so finds pile up in the store. The store and button checks
  // therefore prove something new for a tool's first case, while the text and picture checks count
  // in each.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.lang) + " " + std::to_string(c.tool));
    tw.store().SetInt(keys::LANG, c.lang);
    // The window is closed first, so isOn afterwards proves that this call opened it.
    toggle->Hide();
    w->PUB_SetItemIndex(c.tool);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(w->m_MagicToolTitleText->text(), c.title);
    EXPECT_EQ(w->m_MagicToolNameText->text(), c.name);
    EXPECT_EQ(w->m_MagicToolExpText->text(), c.exp);
    // The address is compared, as the sprites are default values with nothing else to tell them
    // apart.
    EXPECT_EQ(w->m_MagicToolImage->sprite, &sprites[static_cast<size_t>(c.tool)]);
    EXPECT_TRUE(ButtonShown(c.tool)) << "listed at once";
    EXPECT_EQ(tw.store().GetInt(keys::Tool(c.tool), 0), 1);
  }
}

// The chest grants the find as it saves itself opened; the window's own record changes nothing.
TEST_F(GetTool, ShowingAFindAlreadyGrantedWritesNothingNew) {
  // This stands for the chest's grant, made before the window is called.
  tw.store().SetInt(keys::Tool(1), 1);
  w->PUB_SetItemIndex(1);
  w->PUB_SetItemIndex(1);
  EXPECT_EQ(tw.store().GetInt(keys::Tool(1), 0), 1);
  // The other tools must be absent from the store, not merely 0, so HasKey is asked.
  for (int other : {0, 2, 3}) {
    EXPECT_FALSE(tw.store().HasKey(keys::Tool(other))) << other;
    EXPECT_FALSE(ButtonShown(other)) << other;
  }
}

TEST_F(GetTool, TheBagRaisesTheCarryingLimitAndListsNoTool) {
  // From 10 the bag brings the limit to 12, and from 12 it stays at 12. Showing the bag again
  // therefore does not add another 2.
  for (const int stored : {10, 12}) {
    SCOPED_TRACE(stored);
    tw.store().SetInt(keys::LANG, boot::EN);
    tw.store().SetInt(keys::ItemHave, stored);
    toggle->Hide();
    w->PUB_SetItemIndex(kBag);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(tw.store().GetInt(keys::ItemHave, 0), 12);
    EXPECT_EQ(w->m_MagicToolTitleText->text(), "I got the item!");
    EXPECT_EQ(w->m_MagicToolNameText->text(), "Expansion bag");
    EXPECT_EQ(w->m_MagicToolExpText->text(), "Number of items you can hold +2");
    EXPECT_EQ(w->m_MagicToolImage->sprite, &bagSprite);
    for (int tool = 0; tool < 4; ++tool) EXPECT_FALSE(ButtonShown(tool)) << tool;
  }
  // The third showing changes the language alone; the limit already stands at 12 from the loop.
  tw.store().SetInt(keys::LANG, boot::JP);
  toggle->Hide();
  w->PUB_SetItemIndex(kBag);
  EXPECT_EQ(w->m_MagicToolNameText->text(), "拡張バッグ");
  EXPECT_EQ(w->m_MagicToolExpText->text(), "持てるアイテムの数+2個");
}

// A find number outside the catalogue (a damaged chest's content) never reads past a table.
TEST_F(GetTool, ANumberThatIsNoFindShowsNothingAndRecordsNothing) {
  // The values cover both sides of the tool range, since -1 and 4 are the neighbours of 0 and 3,
  // then numbers well beyond it and one of about a thousand million.
  for (const int idx : {-1, 4, 5, 20, 50, 99, 101, 1 << 30}) {
    SCOPED_TRACE(idx);
    w->PUB_SetItemIndex(idx);
    EXPECT_FALSE(toggle->isOn());
    // The key is built from the refused number itself, so even a record under an odd name would be
    // found.
    EXPECT_FALSE(tw.store().HasKey(keys::Tool(idx)));
  }
  // The bag's effect must be missing too: the limit has not been written at all.
  EXPECT_FALSE(tw.store().HasKey(keys::ItemHave));
  for (int tool = 0; tool < 4; ++tool) EXPECT_FALSE(ButtonShown(tool));
}

// The list stood open as the chest opened: it takes the new tool in at once.
TEST_F(GetTool, AnOpenListShowsTheFindAtOnce) {
  // With nothing found yet, the open list shows its no-tool text, which the find has to remove
  // without a reopening.
  list->BTN_OpenClick();
  ASSERT_TRUE(list->m_NoToolText->gameObject().activeSelf());
  tw.store().SetInt(keys::Tool(2), 1);  // the chest's grant
  w->PUB_SetItemIndex(2);
  EXPECT_FALSE(list->m_NoToolText->gameObject().activeSelf());
  EXPECT_TRUE(ButtonShown(2));
  EXPECT_FALSE(ButtonShown(1));
}

// Two chests in one moment: the window, already up, shows the second find.
TEST_F(GetTool, ASecondFindWhileShownReplacesTheFirst) {
  tw.store().SetInt(keys::LANG, boot::EN);
  w->PUB_SetItemIndex(0);
  // No Hide comes between the two calls, so the second find must reach the texts although the
  // toggle is already on.
  w->PUB_SetItemIndex(3);
  EXPECT_EQ(w->m_MagicToolNameText->text(), "Magic Arrow");
  // The first find's text is replaced, but its button stays: both tools are listed.
  EXPECT_TRUE(ButtonShown(0));
  EXPECT_TRUE(ButtonShown(3));
}

}  // namespace
