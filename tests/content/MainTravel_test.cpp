// Journeys in the scene "Main": the hub's gate, its world map and the way down into the forest,
// and what a journey's fade and a hidden HUD leave the player able to do.
#include "content/scenes/MainTravel.hpp"

#include <gtest/gtest.h>

#include "content/areas/ReradodOvezadArea.hpp"
#include "content/areas/StartArea.hpp"
#include "content/hub/ZidodoArea.hpp"
#include "content/scenes/MainScene.hpp"
#include "dungeon/HintBarMessage.hpp"
#include "hub/MainGateWindow.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/MapTargetArrow.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/MainPlayerController.hpp"
#include "support/TestWorld.hpp"

namespace {
using platform::GameObject;
using platform::InputAction;
using platform::Vec2;
using platform::Vec3;

class Journey : public ::testing::Test {
 protected:
  void Load() {
    tw.store().SetInt("FirstGame", 1);  // past Dore's explanation
    tw.LoadScene("Main", content::BuildMain);
    hero = tw.scene().FindWithTag("Player");
    pc = hero->GetComponent<player::MainPlayerController>();
    arrow = tw.scene().FindComponent<platform::MapTargetArrow>(true);
    map = tw.scene().FindComponent<hub::MainGateWindow>(true);
    tw.AdvanceSeconds(0.5f);  // the hero lands
  }
  void PutHeroAt(Vec3 feet) {
    auto* mover = hero->GetComponent<platform::CharacterController>();
    mover->SetEnabled(false);
    hero->transform().SetPosition(feet + Vec3(0, 1.05f, 0));
    mover->SetEnabled(true);
    tw.AdvanceSeconds(0.1f);
  }
  bool On(const char* name) { return tw.scene().Find(name)->activeInHierarchy(); }
  platform::WindowToggle& Window(const char* name) {
    return *tw.scene().Find(name)->GetComponent<platform::WindowToggle>();
  }
  // A finger's tap at the centre of the named element, as a player gives it.
  void Tap(const char* name) {
    GameObject* o = tw.scene().Find(name);
    const auto* rect = o->GetComponent<platform::RectTransform>();
    const Vec2 at = o->GetComponentInParent<platform::Canvas>()->CanvasToScreen(rect->worldRect().center());
    platform::Input& input = platform::Input::Of(tw.world());
    input.InjectPointer({1, platform::PointerEvent::Phase::kPress, at});
    tw.StepFrames(1);
    input.InjectPointer({1, platform::PointerEvent::Phase::kRelease, at});
    tw.StepFrames(1);
  }
  void OpenWorldMap() {
    PutHeroAt(content::ZidodoLayout::kGate + Vec3(0, 0, -3));
    ASSERT_TRUE(On("SerchBtn")) << "the gate is an examine target";
    tw.TapAction(InputAction::kExamine);
    ASSERT_TRUE(Window("GateWindow").isOn());
  }

  testworld::TestWorld tw;
  GameObject* hero = nullptr;
  player::MainPlayerController* pc = nullptr;
  platform::MapTargetArrow* arrow = nullptr;
  hub::MainGateWindow* map = nullptr;
};

TEST_F(Journey, FromTheHubsGateThroughTheWorldMapIntoTheForest) {
  tw.store().SetInt("LANG", 1);
  Load();
  OpenWorldMap();
  EXPECT_EQ(tw.scene().Find("GreenWoodBtn")->FindChild("Name")->GetComponent<platform::Text>()->text(),
            "Reradod Ovezad");
  Tap("GreenWoodBtn");
  EXPECT_FALSE(Window("GateWindow").isOn());
  tw.AdvanceSeconds(0.75f);
  EXPECT_TRUE(On("CarbineArea"));
  EXPECT_FALSE(On("BaseArea"));
  const Vec3 arrival = content::ReradodOvezadLayout::kOrigin + content::ReradodOvezadLayout::kArrival;
  const Vec3 at = hero->transform().position();
  EXPECT_LT(glm::distance(Vec3(at.x, 0, at.z), arrival), 0.5f);
  ASSERT_NE(arrow->Target(), nullptr);
  EXPECT_EQ(arrow->Target()->name(), "HammerChestTarget");
  EXPECT_NEAR(
      glm::distance(arrow->Target()->transform().position(),
                    content::ReradodOvezadLayout::kOrigin + content::ReradodOvezadLayout::kHammerChest),
      0, 1e-3f);
  tw.AdvanceSeconds(1.0f);
  EXPECT_NEAR(hero->transform().position().y, arrival.y + 0.8f, 0.05f)
      << "he stands on the forest floor, not in it";
  EXPECT_EQ(pc->m_StageNameText->text(), "Reradod Ovezad");
  EXPECT_EQ(tw.scene().Find("HintBar")->GetComponent<dungeon::HintBarMessage>()->m_Mes->text(),
            std::string(dungeon::HintBarMessage::m_CarvinMes[0][1]));
}

TEST_F(Journey, AfterTheHammersChestTheArrowLeadsToTheBossRing) {
  tw.store().SetInt("Chest1", 1);
  Load();
  OpenWorldMap();
  tw.PressButton("GreenWoodBtn");
  tw.AdvanceSeconds(0.75f);
  ASSERT_NE(arrow->Target(), nullptr);
  EXPECT_EQ(arrow->Target()->name(), "BossRing");
}

TEST_F(Journey, EveryAreaCanBeEntered) {
  Load();
  OpenWorldMap();
  for (const char* open : {"GreenWoodBtn", "CrystalBtn", "CastleBtn", "EventBtn"})
    EXPECT_FALSE(tw.scene().Find(open)->FindChild("Closed")->activeSelf()) << open;
}

// While the journey's black covers the screen, neither a tap nor a key reaches the HUD.
TEST_F(Journey, TheFadeTakesTapsAndKeysWhileItCoversTheScreen) {
  Load();
  OpenWorldMap();
  tw.PressButton("GreenWoodBtn");
  tw.AdvanceSeconds(0.3f);
  tw.TapAction(InputAction::kMenu);
  Tap("MenuBtn");
  EXPECT_FALSE(Window("MenuWindow").isOn());
  tw.AdvanceSeconds(1.2f);  // the fade has cleared
  tw.TapAction(InputAction::kMenu);
  EXPECT_TRUE(Window("MenuWindow").isOn());
}

// As during the boss's introduction: the HUD faded out takes neither taps nor keys.
TEST_F(Journey, AHudHiddenByOpacityIsNotInteractable) {
  Load();
  platform::CanvasGroup* hud = tw.scene().Find("HUD")->GetComponent<platform::CanvasGroup>();
  hud->alpha = 0;
  Tap("MenuBtn");
  tw.TapAction(InputAction::kMenu);
  EXPECT_FALSE(Window("MenuWindow").isOn());
  hud->alpha = 1;
  Tap("MenuBtn");
  EXPECT_TRUE(Window("MenuWindow").isOn());
}

// A boss's introduction hides the HUD and fades the screen at once: the fade is no part of the HUD.
TEST_F(Journey, AJourneysFadeCoversTheScreenWhileTheHudIsHidden) {
  Load();
  OpenWorldMap();
  tw.scene().Find("HUD")->GetComponent<platform::CanvasGroup>()->alpha = 0;
  tw.PressButton("GreenWoodBtn");
  tw.AdvanceSeconds(0.35f);
  platform::UiSystem& ui = platform::UiSystem::Of(tw.world());
  const platform::Graphic* top = ui.Raycast(ui.screenSize() * 0.5f);
  ASSERT_NE(top, nullptr) << "the black takes the pointer";
  EXPECT_EQ(top->gameObject().GetComponentInParent<platform::Canvas>()->gameObject().name(), "FadeCanvas");
}

// A developer's start in the forest is what the journey there leaves.
TEST_F(Journey, StartingInTheForestPointsTheArrowAndTheHintBarThere) {
  tw.world().AddService<content::StartArea>(content::StartArea{content::StartArea::Id::kForest});
  tw.store().SetInt("LANG", 1);
  Load();
  ASSERT_NE(arrow->Target(), nullptr);
  EXPECT_EQ(arrow->Target()->name(), "HammerChestTarget");
  EXPECT_EQ(map->m_areaNum, 1);
  EXPECT_EQ(tw.scene().Find("HintBar")->GetComponent<dungeon::HintBarMessage>()->m_Mes->text(),
            std::string(dungeon::HintBarMessage::m_CarvinMes[0][1]));
}

// Windows and objects the game looks up by name are found while they are hidden.
TEST_F(Journey, WindowsFoundByNameAreFoundWhileHidden) {
  Load();
  for (const char* name : {"GateWindow", "MenuWindow", "MedalWindow", "GetNewMedalWindow", "StatusWindow",
                           "HintWindow", "GameOverWindow"}) {
    GameObject* window = tw.scene().Find(name);
    ASSERT_NE(window, nullptr) << name;
    EXPECT_FALSE(window->activeInHierarchy()) << name << " starts hidden";
  }
  for (const char* name :
       {"HintBar", "PlayerLookVC", "DangeonCamera", "FixedFloatingJoystick", "MagicBallWindow"})
    EXPECT_NE(tw.scene().Find(name), nullptr) << name;
}

}  // namespace
