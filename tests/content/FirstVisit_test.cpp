// Dore's first-visit explanation as the scene "Main" builds it: the tour's viewpoints take the
// camera in turn, the HUD is hidden over it, and the hero's own camera is back at the end.
#include <gtest/gtest.h>

#include <string>

#include "boot/SaveKeys.hpp"
#include "boot/TextPair.hpp"
#include "content/hub/ZidodoArea.hpp"
#include "content/scenes/MainScene.hpp"
#include "platform/render/CameraBrain.hpp"
#include "platform/render/VirtualCamera.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Text.hpp"
#include "support/TestWorld.hpp"

namespace {
namespace keys = boot::keys;

// Loads "Main" on its own save store and reads back what the player would see; the tests give
// times in seconds since that load.
struct Hub {
  testworld::TestWorld tw;
  float elapsed = 0;

  // A negative `firstGame` leaves the key unset, as on a fresh save. Both keys are stored before
  // the load, so they are in place when the scene is built.
  explicit Hub(int firstGame) {
    tw.store().SetInt(keys::LANG, boot::EN);
    if (firstGame >= 0) tw.store().SetInt(keys::FirstGame, firstGame);
    tw.LoadScene("Main", content::BuildMain);
  }
  // Takes an absolute time and advances only the difference: At(18.5f) after At(2.5f) runs 16 s.
  // Times must therefore not decrease within a test.
  void At(float t) {
    tw.AdvanceSeconds(t - elapsed);
    elapsed = t;
  }
  // With no brain or no live camera this gives an empty name, so the comparison fails instead of
  // crashing the test.
  std::string LiveCamera() {
    auto* brain = tw.scene().FindComponent<platform::CameraBrain>();
    platform::VirtualCamera* live = brain ? brain->ActiveVirtualCamera() : nullptr;
    return live ? live->gameObject().name() : "";
  }
  float HudAlpha() { return tw.scene().Find("HUD")->GetComponent<platform::CanvasGroup>()->alpha; }
  std::string Message() {
    return tw.scene().Find("FirstMesWindow")->FindChild("Mes")->GetComponent<platform::Text>()->text();
  }
};

TEST(FirstVisit, TheTourShowsWhatEachMessageSpeaksOf) {
  Hub hub(-1);
  hub.At(1);
  EXPECT_EQ(hub.LiveCamera(), "FirstVisitVC0") << "the tour's first view is ready under the opening fade";
  const struct {
    float at;
    const char* camera;
    const char* message;
  } moments[] = {
      {2.5f, "FirstVisitVC0",
       "How's your body feeling since your reincarnation？ I've been here for about a month."},
      {18.5f, "FirstVisitVC1", "On the left is the 「Goddess Winde」."},
      {31.5f, "FirstVisitVC5", "You can change the skin of your equipment by paying an offering."},
      {37.8f, "FirstVisitVC7", "At the back of the Gate.\nThe gate will take you down to the surface."},
  };
  // The moments share one running clock, so the table has to stay in ascending order of `at`.
  for (const auto& m : moments) {
    hub.At(m.at);
    EXPECT_EQ(hub.LiveCamera(), m.camera) << m.at;
    EXPECT_EQ(hub.Message(), m.message) << m.at;
    EXPECT_EQ(hub.HudAlpha(), 0) << m.at;
  }
  hub.At(50.5f);
  EXPECT_EQ(hub.LiveCamera(), "PlayerFollowVC");
  EXPECT_EQ(hub.HudAlpha(), 1);
  // The key was unset at the start, and the fallback of -1 tells a missing key from a stored one.
  EXPECT_EQ(hub.tw.store().GetInt(keys::FirstGame, -1), 1);
  EXPECT_EQ(hub.tw.scene().Find("Dore")->transform().position(), content::ZidodoLayout::kDore);
}

TEST(FirstVisit, ALaterEntryStartsOnTheHerosCameraWithDoreAtHerShop) {
  Hub hub(1);
  hub.At(1);
  EXPECT_EQ(hub.LiveCamera(), "PlayerFollowVC");
  EXPECT_EQ(hub.tw.scene().Find("Dore")->transform().position(), content::ZidodoLayout::kDore);
  // By 2.5 s the tour has the HUD hidden, so full alpha at 5 s shows that no tour is running.
  hub.At(5);
  EXPECT_EQ(hub.HudAlpha(), 1);
}

}  // namespace
