/*
 * Plays a trailer over a scene and checks what it does to the game underneath. The fixture builds
 * a HUD object, starts a 15 second trailer and collects each end report in `ended`. The tests then
 * step frames or press the close button and compare the HUD's active flag, the time scale, the
 * countdown and the reports. The flight path is tested apart, without a scene.
 */
#include "content/ads/TrailerDirector.hpp"

#include <gtest/gtest.h>

#include "platform/core/Clock.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "support/TestWorld.hpp"

namespace {

using platform::GameObject;

class TrailerTest : public testing::Test {
 protected:
  TrailerTest() {
    tw.Build([&](platform::Scene& s) {
      hud = &s.CreateObject("HUD");
      content::PlayTrailer(s, 15, [this](bool toTheEnd) { ended.push_back(toTheEnd); });
    });
    tw.StepFrames(1);
  }
  GameObject* Trailer() { return tw.scene().Find("Trailer"); }

  testworld::TestWorld tw;
  GameObject* hud = nullptr;
  std::vector<bool> ended;
};

TEST_F(TrailerTest, ItCoversTheGameHoldsItAndCountsDown) {
  EXPECT_FALSE(hud->activeSelf());
  EXPECT_EQ(tw.world().clock().TimeScale(), 0.0f);
  EXPECT_EQ(tw.scene().Find("TrailerCountdown")->GetComponent<platform::Text>()->text(), "報酬まで 15");
  // 250 frames of 0.02 s are 5 s, so 15 becomes 10; the count runs on although the time scale is
  // 0.
  tw.StepFrames(5 * 50, 0.02f);
  EXPECT_EQ(tw.scene().Find("TrailerCountdown")->GetComponent<platform::Text>()->text(), "報酬まで 10");
  EXPECT_TRUE(ended.empty());
}

TEST_F(TrailerTest, WatchedToTheEndItReportsSoOnceAndGivesTheGameBack) {
  // 16 s is one second past the end.
  tw.StepFrames(16 * 50, 0.02f);
  EXPECT_EQ(ended, (std::vector<bool>{true}));
  EXPECT_TRUE(hud->activeSelf());
  EXPECT_EQ(tw.world().clock().TimeScale(), 1.0f);
  EXPECT_EQ(Trailer(), nullptr);
}

TEST_F(TrailerTest, ClosedEarlyItReportsThat) {
  tw.PressButton("TrailerClose");
  tw.StepFrames(2);
  EXPECT_EQ(ended, (std::vector<bool>{false}));
  EXPECT_TRUE(hud->activeSelf());
  EXPECT_EQ(Trailer(), nullptr);
}

TEST(TrailerFlight, CirclesThePlazaWideningAndSinking) {
  const platform::Vec3 start = content::TrailerDirector::FlightPosition(0, 15);
  const platform::Vec3 end = content::TrailerDirector::FlightPosition(15, 15);
  EXPECT_GT(start.y, end.y);
  EXPECT_LT(glm::length(platform::Vec2(start.x, start.z)), glm::length(platform::Vec2(end.x, end.z)));
  // Time is clamped to the length, so 40 s of 15 gives the end point.
  EXPECT_EQ(content::TrailerDirector::FlightPosition(40, 15), end);
}

}  // namespace
