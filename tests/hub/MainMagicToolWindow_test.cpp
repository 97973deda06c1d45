#include "hub/MainMagicToolWindow.hpp"

#include <gtest/gtest.h>

#include <string>

#include "boot/SaveKeys.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "support/TestWorld.hpp"

namespace {
namespace keys = boot::keys;
using hub::MainMagicToolWindow;

// The tool list on its toggle "ToolWindow", bound as the scene binds it.
class ToolList : public ::testing::Test {
 protected:
  void SetUp() override {
    tw.Build([&](platform::Scene& s) {
      platform::GameObject& o = s.CreateObject("ToolWindow");
      o.AddComponent<platform::RectTransform>();
      w = &o.AddComponent<MainMagicToolWindow>();
      toggle = &o.AddComponent<platform::WindowToggle>();
      toggle->windowName = "ToolWindow";
      toggle->onShown.AddListener(*w, [this] { w->PUB_Open(); });
      toggle->onHidden.AddListener(*w, [this] { w->PUB_Close(); });
      for (size_t i = 0; i < w->m_MagicToolBtn.size(); ++i) {
        platform::GameObject& b = s.CreateObject("Tool" + std::to_string(i), &o);
        b.AddComponent<platform::RectTransform>();
        w->m_MagicToolBtn[i] = &b;
        w->m_MagicToolText[i] = &b.AddComponent<platform::Text>();
      }
      platform::GameObject& none = s.CreateObject("NoTool", &o);
      none.AddComponent<platform::RectTransform>();
      w->m_NoToolText = &none.AddComponent<platform::Text>();
    });
    tw.StepFrames(1);
  }
  // The buttons shown by number, "-" for a hidden one; "none" when the list says it has none.
  std::string Shown() {
    if (w->m_NoToolText->gameObject().activeSelf()) return "none";
    std::string out;
    for (size_t i = 0; i < w->m_MagicToolBtn.size(); ++i)
      out += w->m_MagicToolBtn[i]->activeSelf() ? std::to_string(i) : "-";
    return out;
  }
  std::string Caption(size_t i) { return w->m_MagicToolText[i]->text(); }

  testworld::TestWorld tw;
  platform::WindowToggle* toggle = nullptr;
  MainMagicToolWindow* w = nullptr;
};

TEST_F(ToolList, ListsExactlyTheToolsFound) {
  const struct {
    std::array<int, 4> stored;  // "Tool0".."Tool3"
    const char* shown;
  } cases[] = {
      {{0, 0, 0, 0}, "none"}, {{1, 0, 0, 0}, "0---"}, {{1, 1, 0, 0}, "01--"},
      {{0, 1, 1, 1}, "-123"}, {{1, 1, 1, 1}, "0123"},
  };
  for (const auto& c : cases) {
    for (int i = 0; i < 4; ++i) tw.store().SetInt(keys::Tool(i), c.stored[static_cast<size_t>(i)]);
    toggle->Hide();
    w->BTN_OpenClick();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(Shown(), c.shown);
  }
}

// A damaged save: a flag beyond 1 reads as found, a negative one as not found; each is reported.
TEST_F(ToolList, FlagsOutOfRangeAreClampedOnReading) {
  tw.store().SetInt(keys::Tool(1), 5);
  tw.store().SetInt(keys::Tool(2), -3);
  tw.store().SetFloat(keys::Tool(3), 1.0f);  // the wrong kind: the default, not found
  w->BTN_OpenClick();
  EXPECT_EQ(Shown(), "-1--");
  EXPECT_TRUE(tw.log().Contains("saved Tool1 5 is outside"));
  EXPECT_TRUE(tw.log().Contains("saved Tool2 -3 is outside"));
}

TEST_F(ToolList, CaptionsInTheStoredLanguage) {
  tw.store().SetInt(keys::LANG, boot::EN);
  w->BTN_OpenClick();
  EXPECT_EQ(Caption(0), "Ball");
  EXPECT_EQ(Caption(1), "Hammer");
  EXPECT_EQ(Caption(2), "Axe");
  EXPECT_EQ(Caption(3), "Arrow");
  w->BTN_OpenClick();
  tw.store().SetInt(keys::LANG, boot::JP);
  w->BTN_OpenClick();
  EXPECT_EQ(Caption(0), "魔法の珠");
  EXPECT_EQ(Caption(1), "魔法の槌");
  EXPECT_EQ(Caption(2), "魔法の斧");
  EXPECT_EQ(Caption(3), "魔法の弓");
}

// The command button opens and closes the list; closed by a tool choice in between, it opens
// again at the next click rather than needing two.
TEST_F(ToolList, TheCommandButtonTogglesWhoeverClosedTheList) {
  w->BTN_OpenClick();
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(w->isOpen());
  w->BTN_OpenClick();
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(w->isOpen());
  w->BTN_OpenClick();
  platform::WindowToggle::ToggleAll(tw.world(), "ToolWindow", false);  // a tool was chosen
  EXPECT_FALSE(w->isOpen());
  w->BTN_OpenClick();
  EXPECT_TRUE(toggle->isOn());
}

// A find announced while the list is closed shows at its next opening.
TEST_F(ToolList, AToolFoundSinceTheLastOpeningShowsNextTime) {
  w->BTN_OpenClick();
  EXPECT_EQ(Shown(), "none");
  EXPECT_EQ(w->m_NoToolText->text(), "魔道具は\nまだ\nありません");
  w->BTN_OpenClick();
  tw.store().SetInt(keys::Tool(0), 1);
  w->BTN_OpenClick();
  EXPECT_EQ(Shown(), "0---");
}

}  // namespace
