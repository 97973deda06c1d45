// The tool list, the get-tool window and the return orb's question as "Main" builds them: their
// buttons, and their layout at every aspect in both languages.
#include "content/hud/ToolWindows.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenAspects.hpp"
#include "boot/SaveKeys.hpp"
#include "content/scenes/MainScene.hpp"
#include "hub/MainGetItemWindow.hpp"
#include "hub/MainMagicBallWindow.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/MainPlayerController.hpp"
#include "support/TestWorld.hpp"

namespace {
namespace keys = boot::keys;
using platform::UiRect;
using platform::Vec2;
using platform::Vec3;

constexpr int kBag = static_cast<int>(hub::TOOL_TYPE::BAG1);

class ToolWindows : public ::testing::Test {
 protected:
  void Load(bool allTools) {
    if (allTools)
      for (int tool = 0; tool < hub::kToolNum; ++tool) tw.store().SetInt(keys::Tool(tool), 1);
    tw.LoadScene("Main", content::BuildMain);
    pc = tw.scene().FindWithTag("Player")->GetComponent<player::MainPlayerController>();
    tw.AdvanceSeconds(0.5f);
  }
  platform::GameObject& Object(const std::string& name) {
    platform::GameObject* o = tw.scene().Find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  template <class T>
  T& Get(const std::string& name) {
    return *Object(name).GetComponent<T>();
  }
  platform::WindowToggle& Window(const std::string& name) { return Get<platform::WindowToggle>(name); }
  platform::Canvas& HudCanvas() { return Get<platform::Canvas>("HUD"); }
  UiRect RectOf(const std::string& name) { return Get<platform::RectTransform>(name).worldRect(); }
  // As drawing would before the frame is shown (headless runs draw nothing).
  void LayOut() { platform::UiSystem::Of(tw.world()).ApplyLayouts(); }
  UiRect CanvasRect() { return UiRect{Vec2(0), HudCanvas().rectTransform().sizeDelta}; }
  // `text` fits its box at the present screen size, in type of `minSize` units or more.
  void ExpectFits(platform::Text& text, int minSize) {
    SCOPED_TRACE(text.gameObject().name() + ": " + text.text());
    const float scale = HudCanvas().scaleFactor();
    const Vec2 box = text.rectTransform().rect().size * scale;
    const platform::TextLayout& layout = text.LayoutFor(platform::UiSystem::Of(tw.world()), box, scale);
    EXPECT_TRUE(layout.Fits(box)) << layout.extent().x << " x " << layout.extent().y << " in " << box.x
                                  << " x " << box.y;
    EXPECT_GE(text.laidOutPixelSize(), static_cast<int>(static_cast<float>(minSize) * scale))
        << "box " << box.x << " x " << box.y << " at scale " << scale;
  }
  std::vector<platform::Text*> TextsOf(const std::string& window) {
    std::vector<platform::Text*> texts;
    Object(window).GetComponentsInChildren(texts, false);
    return texts;
  }
  float FromHubArrival() {
    return glm::distance(pc->transform().position(), Object("BaseArrival").transform().position());
  }

  testworld::TestWorld tw;
  player::MainPlayerController* pc = nullptr;
};

TEST_F(ToolWindows, EachButtonOfTheListDoesWhatItSays) {
  Load(true);
  tw.PressButton("ToolBtn");
  ASSERT_TRUE(Window("ToolWindow").isOn());
  tw.StepFrames(1);
  for (const char* button : {"BallBtn", "HammerBtn", "AxeBtn", "BowBtn"})
    EXPECT_TRUE(Object(button).activeInHierarchy()) << button;
  tw.PressButton("HammerBtn");
  EXPECT_EQ(pc->m_State, player::MainPlayerController::HAMMER);
  EXPECT_FALSE(Window("ToolWindow").isOn()) << "a tool chosen closes the list";
  tw.AdvanceSeconds(1.0f);

  tw.PressButton("ToolBtn");
  tw.PressButton("BallBtn");
  ASSERT_TRUE(Window("MagicBallWindow").isOn());
  tw.PressButton("CancelBtn");
  EXPECT_FALSE(Window("MagicBallWindow").isOn());
  EXPECT_GT(pc->m_MP, 0) << "the cancel costs nothing";
  tw.PressButton("BallBtn");
  tw.PressButton("ReturnBtn");
  EXPECT_FALSE(Window("MagicBallWindow").isOn());
  EXPECT_EQ(pc->m_MP, 0);
  tw.AdvanceSeconds(1.0f);
  EXPECT_LT(FromHubArrival(), 0.5f);
}

// The fault: the orb's question opened with the tool list still open and within reach behind it.
// The orb leaves the list open, as only a tool chosen closes it, but the question covers it and
// the rest of the HUD until answered; cancelled, the list is there to choose from again.
TEST_F(ToolWindows, ToolListStaysOpenUnderTheReturnOrbsQuestion) {
  Load(true);
  tw.PressButton("ToolBtn");
  tw.PressButton("BallBtn");
  ASSERT_TRUE(Window("MagicBallWindow").isOn());
  tw.StepFrames(1);
  LayOut();
  platform::UiSystem& ui = platform::UiSystem::Of(tw.world());
  EXPECT_TRUE(ui.ReachedByPointer(Object("ReturnBtn")));
  for (const char* behind : {"BallBtn", "HammerBtn", "AxeBtn", "BowBtn", "ToolBtn", "AttackBtn", "RunBtn"})
    EXPECT_FALSE(ui.ReachedByPointer(Object(behind))) << behind << " within reach under the question";
  tw.PressButton("CancelBtn");
  tw.StepFrames(1);
  LayOut();
  EXPECT_TRUE(Window("ToolWindow").isOn());
  EXPECT_TRUE(ui.ReachedByPointer(Object("HammerBtn")));
}

// The list the orb was chosen from stood open in the hub after the orb had brought him home.
TEST_F(ToolWindows, TheToolListClosesAsTheOrbBringsTheHeroHome) {
  Load(true);
  tw.PressButton("ToolBtn");
  tw.PressButton("BallBtn");
  tw.PressButton("ReturnBtn");
  EXPECT_TRUE(Window("ToolWindow").isOn()) << "still open behind the fade";
  tw.AdvanceSeconds(1.0f);
  ASSERT_LT(FromHubArrival(), 0.5f);
  EXPECT_FALSE(Window("ToolWindow").isOn());
  tw.PressButton("ToolBtn");
  EXPECT_TRUE(Window("ToolWindow").isOn()) << "the magic button opens it again";
}

TEST_F(ToolWindows, AFindIsAnnouncedAndListedAtOnce) {
  tw.store().SetInt(keys::LANG, boot::EN);
  Load(false);
  tw.PressButton("ToolBtn");
  LayOut();
  for (const char* button : {"BallBtn", "HammerBtn", "AxeBtn", "BowBtn"})
    EXPECT_FALSE(Object(button).activeSelf()) << button << " before its find";
  EXPECT_TRUE(Object("NoToolText").activeSelf()) << "the empty list says why it is empty";
  ExpectFits(Get<platform::Text>("NoToolText"), 18);
  EXPECT_LT(RectOf("ToolWindow").size.y, 300.0f) << "the list shrinks to what it shows";
  tw.store().SetInt(keys::Tool(1), 1);  // as the chest grants it
  Get<hub::MainGetItemWindow>("GetNewMagicToolWindow").PUB_SetItemIndex(1);
  EXPECT_TRUE(Window("GetNewMagicToolWindow").isOn());
  EXPECT_EQ(Get<platform::Text>("ToolName").text(), "Magic Hammer");
  EXPECT_TRUE(Object("HammerBtn").activeSelf());
  tw.PressButton("GetNewMagicToolWindowClose");
  EXPECT_FALSE(Window("GetNewMagicToolWindow").isOn());
}

// A retry after a death uses the orb's teleport: it must work before the question was ever asked,
// although the question's window is hidden from the start.
TEST_F(ToolWindows, TheOrbsTeleportIsReadyBeforeItsWindowWasEverShown) {
  Load(false);
  auto& ball = Get<hub::MainMagicBallWindow>("MagicBallWindow");
  EXPECT_FALSE(Window("MagicBallWindow").isOn());
  ASSERT_NE(ball.m_PlayCon, nullptr);
  ASSERT_NE(ball.m_HintBar, nullptr);
  ball.Move();
  tw.AdvanceSeconds(1.0f);
  EXPECT_LT(FromHubArrival(), 0.5f);
}

// With every tool found the list is at its tallest: it stays on the screen and clear of the rest
// of the HUD.
TEST_F(ToolWindows, TheFullListIsOnScreenAndClearOfTheHudAtEveryAspect) {
  Load(true);
  tw.PressButton("ToolBtn");
  const char* const others[] = {"StatusPanel", "MenuBtn", "MiniMapFrame", "MapZoomIn", "MapZoomOut",
                                "AttackBtn",   "RunBtn",  "ToolBtn",      "ItemBtn",   "HintBar"};
  for (const screens::Screen& screen : screens::kScreens) {
    SCOPED_TRACE(screen.name);
    platform::UiSystem::Of(tw.world()).SetScreenSize(screen.pixels);
    tw.StepFrames(1);
    LayOut();
    const UiRect list = RectOf("ToolWindow");
    EXPECT_GT(list.size.y, 4 * 130.0f) << "four buttons tall";
    EXPECT_TRUE(screens::Inside(list, CanvasRect())) << screens::Describe(list);
    for (const char* other : others)
      EXPECT_FALSE(screens::Overlap(list, RectOf(other))) << other << " " << screens::Describe(RectOf(other));
    EXPECT_TRUE(screens::Inside(RectOf("BowBtn"), list));
  }
}

class ToolWindowsLanguage : public ToolWindows, public ::testing::WithParamInterface<int> {};

TEST_P(ToolWindowsLanguage, EveryAnnouncementAndTheQuestionFitAtEveryAspect) {
  tw.store().SetInt(keys::LANG, GetParam());
  Load(true);
  auto& announce = Get<hub::MainGetItemWindow>("GetNewMagicToolWindow");
  for (const int find : {0, 1, 2, 3, kBag}) {
    SCOPED_TRACE(find);
    announce.PUB_SetItemIndex(find);
    for (const screens::Screen& screen : screens::kScreens) {
      SCOPED_TRACE(screen.name);
      platform::UiSystem::Of(tw.world()).SetScreenSize(screen.pixels);
      tw.StepFrames(1);
      EXPECT_TRUE(screens::Inside(RectOf("GetNewMagicToolWindowPanel"), CanvasRect()));
      ExpectFits(Get<platform::Text>("ToolName"), 40);
      ExpectFits(Get<platform::Text>("ToolExpText"), 28);
      ExpectFits(*Object("GetNewMagicToolWindowPanel").FindChild("Title")->GetComponent<platform::Text>(),
                 40);
    }
  }
  Window("GetNewMagicToolWindow").Hide();
  tw.PressButton("ToolBtn");
  tw.PressButton("BallBtn");
  ASSERT_TRUE(Window("MagicBallWindow").isOn());
  for (const screens::Screen& screen : screens::kScreens) {
    SCOPED_TRACE(screen.name);
    platform::UiSystem::Of(tw.world()).SetScreenSize(screen.pixels);
    tw.StepFrames(1);
    EXPECT_TRUE(screens::Inside(RectOf("MagicBallWindowPanel"), CanvasRect()));
    for (platform::Text* text : TextsOf("MagicBallWindow")) ExpectFits(*text, 30);
  }
  for (const screens::Screen& screen : screens::kScreens) {
    SCOPED_TRACE(screen.name);
    platform::UiSystem::Of(tw.world()).SetScreenSize(screen.pixels);
    tw.StepFrames(1);
    LayOut();
    for (platform::Text* text : TextsOf("ToolWindow")) ExpectFits(*text, 20);
  }
}
INSTANTIATE_TEST_SUITE_P(BothLanguages, ToolWindowsLanguage, ::testing::Values(boot::JP, boot::EN));

}  // namespace
