#include "hub/MainKeyConfigWindow.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "boot/SaveKeys.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputMap.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "support/TestWorld.hpp"

namespace {
using A = platform::InputAction;
using hub::MainKeyConfigWindow;
namespace keys = boot::keys;

int N(A action) {
  return static_cast<int>(action);
}

platform::Text& AddText(platform::Scene& s) {
  platform::GameObject& o = s.CreateObject("Cell");
  o.AddComponent<platform::RectTransform>();
  return o.AddComponent<platform::Text>();
}

// The page with a text for every cell, built on what the test stored first.
class MainKeyConfigWindowTest : public ::testing::Test {
 protected:
  void Build() {
    tw().Build([&](platform::Scene& s) {
      w = &s.CreateObject("KeyConfig").AddComponent<MainKeyConfigWindow>();
      for (size_t i = 0; i < w->m_NameTexts.size(); ++i) {
        w->m_NameTexts[i] = &AddText(s);
        w->m_KeyTexts[i] = &AddText(s);
        w->m_PadTexts[i] = &AddText(s);
      }
      for (platform::Text** text :
           {&w->m_TitleText, &w->m_KeyHeadingText, &w->m_PadHeadingText, &w->m_StatusText, &w->m_ResetText})
        *text = &AddText(s);
    });
    tw().StepFrames(1);
  }
  platform::Input& Input() { return platform::Input::Of(tw().world()); }
  const platform::InputMap& Map() { return Input().Bindings(); }
  void Key(SDL_Scancode key) {
    for (const bool down : {true, false}) {
      SDL_Event e{};
      e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
      e.key.keysym.scancode = key;
      Input().HandleEvent(e);
    }
    tw().StepFrames(1);
  }
  void Button(SDL_GameControllerButton button) {
    for (const bool down : {true, false}) {
      SDL_Event e{};
      e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
      e.cbutton.button = static_cast<Uint8>(button);
      Input().HandleEvent(e);
    }
    tw().StepFrames(1);
  }
  // Chooses a row's cell as a click would, and lets the frame of the click pass.
  void ChooseKey(A action) {
    w->BTN_Key(action);
    tw().StepFrames(1);
  }
  std::string Status() const { return w->m_StatusText->text(); }
  std::string KeyCell(A action) const { return w->m_KeyTexts[static_cast<size_t>(action)]->text(); }
  std::string PadCell(A action) const { return w->m_PadTexts[static_cast<size_t>(action)]->text(); }

  testworld::TestWorld& tw() { return *world; }
  // A new world for each case of a table.
  void Fresh() { world = std::make_unique<testworld::TestWorld>(); }

  std::unique_ptr<testworld::TestWorld> world = std::make_unique<testworld::TestWorld>();
  MainKeyConfigWindow* w = nullptr;
};

TEST_F(MainKeyConfigWindowTest, ListsEveryActionWithItsKeyAndPadButton) {
  tw().store().SetInt(keys::LANG, boot::EN);
  Build();
  w->PUB_Open();
  EXPECT_EQ(w->m_NameTexts[static_cast<size_t>(A::kFight)]->text(), "Fight");
  EXPECT_EQ(KeyCell(A::kFight), "1");
  EXPECT_EQ(PadCell(A::kFight), "X");
  EXPECT_EQ(KeyCell(A::kRoll), "Left Shift");
  EXPECT_EQ(PadCell(A::kExamine), "none");
  EXPECT_EQ(KeyCell(A::kBack), "Escape");
  EXPECT_EQ(Status(), "Choose a key or button to change");
}

// Choosing a key waits for the next one; that key becomes the action's and is stored at once.
TEST_F(MainKeyConfigWindowTest, TheNextKeyPressedBecomesTheActionsKeyAndIsStored) {
  tw().store().SetInt(keys::LANG, boot::EN);
  Build();
  w->PUB_Open();
  ChooseKey(A::kFight);
  EXPECT_EQ(w->Waiting(), A::kFight);
  EXPECT_EQ(Status(), "Press a key for Fight");
  EXPECT_EQ(KeyCell(A::kFight), "...");
  Key(SDL_SCANCODE_F);
  EXPECT_FALSE(w->Waiting().has_value());
  EXPECT_EQ(Map().ForKey(SDL_SCANCODE_F), A::kFight);
  EXPECT_FALSE(Map().ForKey(SDL_SCANCODE_1).has_value());
  EXPECT_EQ(tw().store().GetInt(keys::KeyBind(N(A::kFight)), -1), SDL_SCANCODE_F);
  EXPECT_EQ(KeyCell(A::kFight), "F");
}

TEST_F(MainKeyConfigWindowTest, APadButtonIsChosenTheSameWay) {
  Build();
  w->PUB_Open();
  w->BTN_Pad(A::kExamine);
  tw().StepFrames(1);
  Button(SDL_CONTROLLER_BUTTON_RIGHTSTICK);
  EXPECT_EQ(Map().ForButton(SDL_CONTROLLER_BUTTON_RIGHTSTICK), A::kExamine);
  EXPECT_EQ(tw().store().GetInt(keys::PadBind(N(A::kExamine)), -1), SDL_CONTROLLER_BUTTON_RIGHTSTICK);
  EXPECT_EQ(PadCell(A::kExamine), "RS");
}

// A key another action holds is refused and the page says which action holds it, in both
// languages; the page keeps waiting, so the next free key is taken.
TEST_F(MainKeyConfigWindowTest, AKeyAlreadyBoundShowsTheConflictAndKeepsWaiting) {
  struct Case {
    int lang;
    const char* expected;
  };
  for (const Case c :
       {Case{boot::EN, "K is already bound to Run"}, Case{boot::JP, "「K」は「にげる」に使われています"}}) {
    Fresh();
    tw().store().SetInt(keys::LANG, c.lang);
    Build();
    w->PUB_Open();
    ChooseKey(A::kFight);
    Key(SDL_SCANCODE_K);
    EXPECT_EQ(Status(), c.expected);
    EXPECT_EQ(w->Waiting(), A::kFight);
    EXPECT_EQ(Map().ForKey(SDL_SCANCODE_K), A::kRun);
    EXPECT_FALSE(tw().store().HasKey(keys::KeyBind(N(A::kFight))));
    Key(SDL_SCANCODE_G);
    EXPECT_EQ(Map().ForKey(SDL_SCANCODE_G), A::kFight);
  }
}

// The way out stays: Escape cannot be given to another action and the back row cannot change.
TEST_F(MainKeyConfigWindowTest, TheBackKeyCanNeverBeReboundAway) {
  tw().store().SetInt(keys::LANG, boot::EN);
  Build();
  w->PUB_Open();
  ChooseKey(A::kAction);
  Key(SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(Status(), "Escape is already bound to Back (quit)");
  EXPECT_EQ(Map().ForKey(SDL_SCANCODE_ESCAPE), A::kBack);
  ChooseKey(A::kBack);
  EXPECT_FALSE(w->Waiting().has_value());
  EXPECT_EQ(Status(), "The back key cannot be changed");
  Key(SDL_SCANCODE_F);
  EXPECT_EQ(Map().ForKey(SDL_SCANCODE_ESCAPE), A::kBack);
  EXPECT_FALSE(Map().ForKey(SDL_SCANCODE_F).has_value());
}

// A key pressed in the frame of the click is not the answer: the click came after it was read.
TEST_F(MainKeyConfigWindowTest, AKeyOfTheFrameOfTheChoiceIsNotTaken) {
  Build();
  w->PUB_Open();
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = SDL_SCANCODE_H;
  Input().HandleEvent(e);
  w->BTN_Key(A::kItem);
  tw().StepFrames(1);
  EXPECT_EQ(w->Waiting(), A::kItem);
  EXPECT_FALSE(Map().ForKey(SDL_SCANCODE_H).has_value());
  EXPECT_EQ(Map().ForKey(SDL_SCANCODE_I), A::kItem);
}

TEST_F(MainKeyConfigWindowTest, ClosingThePageStopsWaiting) {
  Build();
  w->PUB_Open();
  ChooseKey(A::kMenu);
  w->PUB_Close();
  Key(SDL_SCANCODE_M);
  EXPECT_FALSE(Map().ForKey(SDL_SCANCODE_M).has_value());
  EXPECT_EQ(Map().ForKey(SDL_SCANCODE_TAB), A::kMenu);
}

TEST_F(MainKeyConfigWindowTest, ResetBringsBackTheDefaultsAndStoresThem) {
  tw().store().SetInt(keys::LANG, boot::EN);
  Build();
  w->PUB_Open();
  ChooseKey(A::kFight);
  Key(SDL_SCANCODE_F);
  w->BTN_Reset();
  EXPECT_EQ(Map().ForKey(SDL_SCANCODE_1), A::kFight);
  EXPECT_FALSE(Map().ForKey(SDL_SCANCODE_F).has_value());
  EXPECT_EQ(tw().store().GetInt(keys::KeyBind(N(A::kFight)), 0), boot::defaults::BIND_DEFAULT);
  EXPECT_EQ(KeyCell(A::kFight), "1");
  EXPECT_EQ(Status(), "Back to the defaults");
}

// Stored bindings hold from the scene's first step, also a key moved from one action to another.
TEST_F(MainKeyConfigWindowTest, StoredBindingsHoldFromTheStart) {
  tw().store().SetInt(keys::KeyBind(N(A::kFight)), SDL_SCANCODE_W);
  tw().store().SetInt(keys::KeyBind(N(A::kStickUp)), SDL_SCANCODE_UP);
  tw().store().SetInt(keys::PadBind(N(A::kItem)), SDL_CONTROLLER_BUTTON_GUIDE);
  tw().store().SetInt(keys::KeyBind(N(A::kRun)), boot::defaults::BIND_DEFAULT);
  Build();
  EXPECT_EQ(Map().ForKey(SDL_SCANCODE_W), A::kFight);
  EXPECT_EQ(Map().ForKey(SDL_SCANCODE_UP), A::kStickUp);
  EXPECT_EQ(Map().ForKey(SDL_SCANCODE_K), A::kRun);
  EXPECT_EQ(Map().ForButton(SDL_CONTROLLER_BUTTON_GUIDE), A::kItem);
}

// A damaged save: bindings that clash, take the back key or name no key give way to the defaults,
// with one line in the log, and nothing stored is lost.
TEST_F(MainKeyConfigWindowTest, ClashingOrDamagedStoredBindingsFallBackToTheDefaults) {
  struct Case {
    const char* what;
    std::string key;
    int value;
  };
  const Case cases[] = {
      {"a key another action keeps", keys::KeyBind(N(A::kFight)), SDL_SCANCODE_SPACE},
      {"the back key", keys::KeyBind(N(A::kItem)), SDL_SCANCODE_ESCAPE},
      {"the back button", keys::PadBind(N(A::kItem)), SDL_CONTROLLER_BUTTON_B},
      {"a back action moved", keys::KeyBind(N(A::kBack)), SDL_SCANCODE_F},
      {"no key", keys::KeyBind(N(A::kFight)), 0},
      {"beyond every key", keys::KeyBind(N(A::kFight)), 100000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    std::vector<std::string> errors;
    tw().log().SetSink([&](platform::Log::Level level, std::string_view line) {
      if (level == platform::Log::Level::kError) errors.emplace_back(line);
    });
    tw().store().SetInt(c.key, c.value);
    Build();
    for (const auto& binding : platform::InputMap::DefaultKeys())
      EXPECT_EQ(Map().ForKey(binding.key), binding.action) << binding.key;
    for (const auto& binding : platform::InputMap::DefaultButtons())
      EXPECT_EQ(Map().ForButton(binding.button), binding.action) << binding.button;
    EXPECT_EQ(tw().store().GetInt(c.key, -7), c.value) << "the save keeps what it held";
    EXPECT_FALSE(errors.empty());
  }
}

}  // namespace
