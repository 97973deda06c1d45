// The HUD of the scene "Main": its layout at every screen aspect, the mini map and the gold line.
#include "content/hud/MainHud.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenAspects.hpp"
#include "boot/SaveKeys.hpp"
#include "boot/TextPair.hpp"
#include "content/scenes/MainScene.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/render/Camera.hpp"
#include "platform/services/Device.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSystem.hpp"
#include "support/TestDevice.hpp"
#include "support/TestWorld.hpp"

namespace {
using platform::UiRect;
using platform::Vec2;
using platform::Vec3;

class MainHud : public ::testing::Test {
 protected:
  void Load() {
    input = &platform::Input::Of(tw.world());
    tw.LoadScene("Main", content::BuildMain);
    hero = tw.scene().FindWithTag("Player");
    ASSERT_NE(hero, nullptr);
    tw.AdvanceSeconds(0.5f);  // the hero lands on the plaza
  }
  platform::RectTransform& Rect(const std::string& name) {
    platform::GameObject* object = tw.scene().Find(name);
    EXPECT_NE(object, nullptr) << name;
    return *object->GetComponent<platform::RectTransform>();
  }
  platform::Canvas& HudCanvas() { return *tw.scene().Find("HUD")->GetComponent<platform::Canvas>(); }
  // Lays `text` out in its box at the present screen size: `lines` lines inside the box, in type of
  // `minSize` units or more.
  void ExpectLaidOut(platform::Text& text, int lines, int minSize) {
    const float scale = HudCanvas().scaleFactor();
    const Vec2 box = text.rectTransform().rect().size * scale;
    const platform::TextLayout& layout = text.LayoutFor(platform::UiSystem::Of(tw.world()), box, scale);
    EXPECT_EQ(layout.lineCount(), lines);
    EXPECT_TRUE(layout.Fits(box)) << layout.extent().x << " of " << box.x;
    EXPECT_GE(text.laidOutPixelSize(), static_cast<int>(static_cast<float>(minSize) * scale))
        << "still large type";
  }

  testworld::TestWorld tw;
  platform::Input* input = nullptr;
  platform::GameObject* hero = nullptr;
};

// Every element a player sees or touches, hidden ones included: the tool window, the examine
// button and the stage banner must find their room when they appear.
const char* const kHudElements[] = {
    "StatusPanel", "MenuBtn", "MiniMapFrame",     "MapZoomIn",  "MapZoomOut", "FixedFloatingJoystick",
    "AttackBtn",   "RunBtn",  "ToolBtn",          "ToolWindow", "ItemBtn",    "SerchBtn",
    "StageName",   "HintBar", "GoldDoubleButton",
};

using screens::Describe;
using screens::kScreens;
using screens::Overlap;
using screens::Screen;

TEST_F(MainHud, EveryElementIsOnScreenAndNoneOverlapsAnotherAtEveryAspect) {
  Load();
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    platform::UiSystem::Of(tw.world()).SetScreenSize(screen.pixels);
    tw.StepFrames(1);
    const UiRect canvas{Vec2(0), HudCanvas().rectTransform().sizeDelta};
    std::vector<UiRect> rects;
    for (const char* name : kHudElements) {
      const UiRect r = Rect(name).worldRect();
      EXPECT_TRUE(screens::Inside(r, canvas)) << name << " " << Describe(r);
      rects.push_back(r);
    }
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j)
        EXPECT_FALSE(Overlap(rects[i], rects[j])) << kHudElements[i] << " " << Describe(rects[i]) << " and "
                                                  << kHudElements[j] << " " << Describe(rects[j]);
  }
}

// The fault: the map's camera was placed for 1920 × 1080 and spilled out of its frame elsewhere.
TEST_F(MainHud, MiniMapDrawsExactlyUnderItsFrameAtEveryAspect) {
  Load();
  const platform::Camera& camera = *tw.scene().Find("MiniMapCamera")->GetComponent<platform::Camera>();
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    platform::UiSystem::Of(tw.world()).SetScreenSize(screen.pixels);
    tw.StepFrames(1);
    const UiRect view = Rect("MiniMapView").worldRect();
    const Vec2 canvas = HudCanvas().rectTransform().sizeDelta;
    const Vec2 min = Vec2(camera.viewport.x, camera.viewport.y) * screen.pixels;
    const Vec2 size = Vec2(camera.viewport.z, camera.viewport.w) * screen.pixels;
    const float pixelsPerUnit = HudCanvas().scaleFactor();
    EXPECT_NEAR(min.x, view.min.x * pixelsPerUnit, 0.5f);
    EXPECT_NEAR(min.y, view.min.y * pixelsPerUnit, 0.5f);
    EXPECT_NEAR(size.x, view.size.x * pixelsPerUnit, 0.5f);
    EXPECT_NEAR(size.y, view.size.y * pixelsPerUnit, 0.5f);
    EXPECT_NEAR(size.x, size.y, 0.5f) << "a square view keeps the map undistorted";
    EXPECT_LE(view.max().x, canvas.x);
    EXPECT_LE(view.max().y, canvas.y);
  }
}

TEST_F(MainHud, MiniMapMarksTheHeroAndTurnsWithHim) {
  // Past Dore's explanation and the attack one, which cover the stick.
  tw.store().SetInt("FirstGame", 1);
  tw.store().SetInt("AttackInfo", 1);
  Load();
  platform::RectTransform& marker = Rect("MapHero");
  EXPECT_TRUE(marker.gameObject().activeInHierarchy());
  const struct {
    Vec2 stick;
    Vec3 pointsTo;  // on the map, in UI space (x right, y up)
  } turns[] = {{{1, 0}, {1, 0, 0}}, {{0, 1}, {0, 1, 0}}, {{-1, 0}, {-1, 0, 0}}, {{0, -1}, {0, -1, 0}}};
  for (const auto& turn : turns) {
    input->SetInjectedStick(turn.stick);
    tw.AdvanceSeconds(0.6f);
    input->SetInjectedStick(Vec2(0));
    tw.AdvanceSeconds(0.8f);  // any quick-turn roll ends
    const Vec3 up = marker.transform().localRotation() * Vec3(0, 1, 0);
    EXPECT_NEAR(up.x, turn.pointsTo.x, 0.1f) << turn.stick.x << "," << turn.stick.y;
    EXPECT_NEAR(up.y, turn.pointsTo.y, 0.1f) << turn.stick.x << "," << turn.stick.y;
  }
  // The marker stays where the hero is: the centre of the map.
  const UiRect view = Rect("MiniMapView").worldRect();
  const UiRect mark = marker.worldRect();
  EXPECT_NEAR(mark.center().x, view.center().x, 0.5f);
  EXPECT_NEAR(mark.center().y, view.center().y, 0.5f);
}

// The notice that progress cannot be saved lies over the top row for six seconds: between the
// status panel and the menu button, its two lines inside its panel, in either language.
class MainHudSaveNotice : public MainHud, public ::testing::WithParamInterface<int> {};

TEST_P(MainHudSaveNotice, FitsBetweenTheTopRowsElementsAtEveryAspect) {
  tw.store().SetInt(std::string(boot::keys::LANG), GetParam());
  tw.store().MarkUnsaved();
  Load();
  platform::Text& label = *tw.scene().Find("SaveFailureMes")->GetComponent<platform::Text>();
  ASSERT_FALSE(label.text().empty());
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    platform::UiSystem::Of(tw.world()).SetScreenSize(screen.pixels);
    tw.StepFrames(1);
    const UiRect notice = Rect("SaveFailureNotice").worldRect();
    EXPECT_TRUE(screens::Inside(notice, UiRect{Vec2(0), HudCanvas().rectTransform().sizeDelta}));
    for (const char* name : {"StatusPanel", "MenuBtn", "MiniMapFrame"})
      EXPECT_FALSE(Overlap(notice, Rect(name).worldRect()))
          << name << " " << Describe(Rect(name).worldRect()) << " and the notice " << Describe(notice);
    ExpectLaidOut(label, 2, 32);
  }
}
INSTANTIATE_TEST_SUITE_P(BothLanguages, MainHudSaveNotice, ::testing::Values(boot::JP, boot::EN));

// The fault: 99999999 gold broke onto a second line of the status panel.
TEST_F(MainHud, GoldOfEightDigitsShowsOnOneLine) {
  tw.store().SetInt(std::string(boot::keys::GOLD), 99999999);  // the cap of the purse
  Load();
  platform::Text& gold = *tw.scene().Find("GoldText")->GetComponent<platform::Text>();
  EXPECT_EQ(gold.text(), "99999999");
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    platform::UiSystem::Of(tw.world()).SetScreenSize(screen.pixels);
    ExpectLaidOut(gold, 1, 30);
  }
}

// The fault: the knight walked waist-deep through the hub's bushes.
TEST_F(MainHud, TheHeroCannotWalkIntoABush) {
  Load();
  std::vector<platform::BoxCollider*> bushes;
  for (platform::GameObject* solid : tw.scene().Find("BushSolids")->children())
    bushes.push_back(solid->GetComponent<platform::BoxCollider>());
  ASSERT_FALSE(bushes.empty());
  // The bush nearest the plaza: the hero walks at it from the plaza's side.
  platform::BoxCollider* bush = bushes.front();
  for (platform::BoxCollider* b : bushes)
    if (glm::length(b->transform().position()) < glm::length(bush->transform().position())) bush = b;
  const Vec3 centre = bush->transform().position();
  const Vec3 outward = glm::normalize(Vec3(centre.x, 0, centre.z));
  const float nearFace = glm::length(Vec3(centre.x, 0, centre.z)) - 0.5f * bush->size.z;
  auto& mover = *hero->GetComponent<platform::CharacterController>();
  mover.SetEnabled(false);
  hero->transform().SetPosition(outward * (nearFace - 2.5f) + Vec3(0, 1.2f, 0));
  mover.SetEnabled(true);
  tw.AdvanceSeconds(0.3f);
  input->SetInjectedStick(Vec2(outward.x, outward.z));
  tw.AdvanceSeconds(2.0f);
  input->SetInjectedStick(Vec2(0));
  const Vec3 at = hero->transform().position();
  EXPECT_LT(glm::dot(Vec3(at.x, 0, at.z), outward), nearFace) << "the hero reached the bush's inside";
  EXPECT_GT(glm::dot(Vec3(at.x, 0, at.z), outward), nearFace - 1.0f) << "the hero walked up to it";
}

}  // namespace
