/*
 * Checks the signs that share one hint window: opening one writes its text in the stored language,
 * shows the window and raises a close-up camera with a short blend. Closing the window lowers the
 * camera at once and brings the usual blend back half a second later. HintRig builds the camera,
 * the window and two signs. The signs are given only their texts, and reach the window, its text
 * and the cameras through the scene.
 */
#include "dungeon/HintWindowController.hpp"

#include <gtest/gtest.h>

#include <string>

#include "boot/SaveKeys.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/CameraBrain.hpp"
#include "platform/render/VirtualCamera.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "support/TestWorld.hpp"

namespace {

using dungeon::HintWindowController;

// Both signs work on the same window, text and close-up camera, so what one leaves behind is seen
// by the other.
struct HintRig {
  platform::WindowToggle* window = nullptr;
  platform::Text* text = nullptr;
  platform::VirtualCamera* look = nullptr;
  platform::CameraBrain* brain = nullptr;
  HintWindowController* first = nullptr;
  HintWindowController* second = nullptr;

  void Build(testworld::TestWorld& tw) {
    tw.Build([&](platform::Scene& s) {
      platform::GameObject& cam = s.CreateObject("DangeonCamera");
      cam.AddComponent<platform::Camera>();
      brain = &cam.AddComponent<platform::CameraBrain>();
      look = &s.CreateObject("PlayerLookVC").AddComponent<platform::VirtualCamera>();
      // Starts at 0, so both the rise to kLookPriority and the return on closing can be seen.
      look->priority = 0;
      // "HintWindow": child 1 > child 0 > child 0 holds the text.
      platform::GameObject& w = s.CreateObject("HintWindow");
      w.AddComponent<platform::RectTransform>();
      window = &w.AddComponent<platform::WindowToggle>();
      window->windowName = "HintWindow";
      // Made before "Message" only to take the place of child 0. Without it, or with the order
      // swapped, the path to the text would lead elsewhere.
      s.CreateObject("Panel", &w).AddComponent<platform::RectTransform>();
      platform::GameObject& message = s.CreateObject("Message", &w);
      message.AddComponent<platform::RectTransform>();
      platform::GameObject& body = s.CreateObject("Body", &message);
      body.AddComponent<platform::RectTransform>();
      platform::GameObject& t = s.CreateObject("Text", &body);
      t.AddComponent<platform::RectTransform>();
      text = &t.AddComponent<platform::Text>();
      first = &Sign(s, "SignA", "橋を渡れ", "Cross the bridge");
      second = &Sign(s, "SignB", "扉を探せ", "Find the door");
    });
  }
  // Sets no reference to the window or a camera; a sign has to find those itself.
  static HintWindowController& Sign(platform::Scene& s, const char* name, const char* jp, const char* en) {
    platform::GameObject& o = s.CreateObject(name);
    o.SetTag("WindowEvent");
    auto& sign = o.AddComponent<HintWindowController>();
    sign.m_MesJP = jp;
    sign.m_MesEN = en;
    return sign;
  }
};

TEST(HintSign, OpeningShowsItsTextInTheStoredLanguageWithTheCloseUp) {
  for (int lang : {0, 1}) {
    SCOPED_TRACE(lang);
    testworld::TestWorld tw;
    tw.store().SetInt(boot::keys::LANG, lang);
    HintRig rig;
    rig.Build(tw);
    rig.first->PUB_Open();
    EXPECT_TRUE(rig.window->isOn());
    EXPECT_EQ(rig.text->text(), lang ? "Cross the bridge" : "橋を渡れ");
    EXPECT_EQ(rig.look->priority, HintWindowController::kLookPriority);
    // The short blend that goes with the close-up; the value after closing is 2.0.
    EXPECT_FLOAT_EQ(rig.brain->defaultBlend.time, 0.5f);
  }
}

// The close-up is a perspective lens: a near plane behind it would turn the view inside out.
TEST(HintSign, TheCloseUpsNearPlaneStaysInFrontOfThePerspectiveLens) {
  testworld::TestWorld tw;
  HintRig rig;
  rig.Build(tw);
  rig.first->PUB_Open();
  EXPECT_GT(rig.look->lens.nearClipPlane, 0.0f);
  EXPECT_LT(rig.look->lens.nearClipPlane, 0.1f);
}

TEST(HintSign, ClosingTheWindowDropsTheCloseUpAndRestoresTheBlendHalfASecondLater) {
  testworld::TestWorld tw;
  HintRig rig;
  rig.Build(tw);
  rig.first->PUB_Open();
  // Runs the sign's closing through the window's onHidden event, as the sign is not called
  // directly. The priority drops at once, but the blend stays at 0.5 for now, so the way back from
  // the close-up is as quick as the way in.
  rig.window->Hide();
  EXPECT_EQ(rig.look->priority, 0);
  EXPECT_FLOAT_EQ(rig.brain->defaultBlend.time, 0.5f);
  tw.AdvanceSeconds(0.4f);
  EXPECT_FLOAT_EQ(rig.brain->defaultBlend.time, 0.5f);
  // 0.52 s after closing in all, just past the half second; the check before it stood at 0.4 s.
  tw.AdvanceSeconds(0.12f);
  EXPECT_FLOAT_EQ(rig.brain->defaultBlend.time, 2.0f);
}

TEST(HintSign, TheLastSignToOpenTheSharedWindowIsTheOnlyOneToldItClosed) {
  testworld::TestWorld tw;
  tw.store().SetInt(boot::keys::LANG, 1);
  HintRig rig;
  rig.Build(tw);
  rig.first->PUB_Open();
  rig.second->PUB_Open();
  EXPECT_EQ(rig.text->text(), "Find the door");
  // The second sign's opening must take the first one's listener off. With two listeners, one
  // closing would make both signs schedule the blend's return.
  EXPECT_EQ(rig.window->onHidden.ListenerCount(), 1);
  rig.window->Hide();
  EXPECT_TRUE(rig.second->IsInvoking(&HintWindowController::LateCamSpeedFix));
  EXPECT_FALSE(rig.first->IsInvoking(&HintWindowController::LateCamSpeedFix));
}

}  // namespace
