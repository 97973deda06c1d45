// The hero walking through the hub, measured where the player sees him: on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/scenes/MainScene.hpp"
#include "platform/core/World.hpp"
#include "platform/render/Camera.hpp"
#include "support/TestWorld.hpp"

namespace {
using platform::Vec2;
using platform::Vec3;

struct FrameCase {
  const char* name;
  float seconds;
};

// The hero's place on a 1920 × 1080 screen in every frame, read as the frame is drawn.
std::vector<Vec2> WalkAndWatch(float frameSeconds) {
  testworld::TestWorld tw;
  tw.store().SetInt("FirstGame", 1);  // on the hero's own camera, past Dore's explanation
  tw.LoadScene("Main", content::BuildMain);
  tw.AdvanceSeconds(0.5f);
  platform::GameObject* hero = tw.scene().FindWithTag("Player");
  platform::Camera* camera = tw.scene().Find("DangeonCamera")->GetComponent<platform::Camera>();
  std::vector<Vec2> screen;
  tw.world().AddHook(platform::Phase::kRender, [&] {
    const Vec3 p = camera->WorldToViewportPoint(hero->transform().position(), 16.0f / 9.0f);
    screen.emplace_back(p.x * 1920, p.y * 1080);
  });
  tw.HoldStick(Vec2(1, 0.3f));
  tw.StepFrames(static_cast<int>(1.5f / frameSeconds), frameSeconds);  // up to speed, camera caught up
  screen.clear();
  tw.StepFrames(static_cast<int>(1.0f / frameSeconds), frameSeconds);
  return screen;
}

class HeroOnScreen : public testing::TestWithParam<FrameCase> {};

// Stepped drawing makes the hero saw against the trailing camera: some frames he moves a step's
// worth, some not at all, by several pixels. Smooth drawing changes his on-screen motion by a
// fraction of a pixel from one frame to the next.
TEST_P(HeroOnScreen, GlidesWithoutSawToothAgainstTheCamera) {
  const std::vector<Vec2> screen = WalkAndWatch(GetParam().seconds);
  ASSERT_GT(screen.size(), 20u);
  float worst = 0;
  for (size_t i = 2; i < screen.size(); ++i) {
    const Vec2 jerk = screen[i] - 2.0f * screen[i - 1] + screen[i - 2];
    worst = std::max(worst, glm::length(jerk));
  }
  EXPECT_LT(worst, 0.5f) << "pixels of change in the hero's on-screen motion from one frame to the next";
}

INSTANTIATE_TEST_SUITE_P(Frames, HeroOnScreen,
                         testing::Values(FrameCase{"TenMs", 0.010f}, FrameCase{"SixteenMs", 0.016f},
                                         FrameCase{"ThirtyThreeMs", 0.033f}),
                         [](const testing::TestParamInfo<FrameCase>& param) { return param.param.name; });

// The drawn yaw of the hero's body in every frame while the stick sweeps round at a steady rate.
std::vector<float> TurnAndWatch(float frameSeconds) {
  constexpr float kSweep = 90.0f * platform::kDeg2Rad;  // radians per second
  testworld::TestWorld tw;
  tw.store().SetInt("FirstGame", 1);  // past Dore's explanation, which hides the stick
  tw.LoadScene("Main", content::BuildMain);
  tw.AdvanceSeconds(0.5f);
  platform::GameObject* body = tw.scene().FindWithTag("Player")->FindChild("PlayerBody");
  std::vector<float> yaw;
  tw.world().AddHook(platform::Phase::kRender,
                     [&] { yaw.push_back(platform::YawDegrees(body->transform().forward())); });
  const int frames = static_cast<int>(1.0f / frameSeconds);
  for (int frame = 0; frame < 2 * frames; ++frame) {
    if (frame == frames) yaw.clear();  // turning steadily by now
    const float angle = kSweep * frameSeconds * static_cast<float>(frame);
    tw.HoldStick(Vec2(std::cos(angle), std::sin(angle)));
    tw.StepFrames(1, frameSeconds);
  }
  return yaw;
}

class HeroBodyOnScreen : public testing::TestWithParam<FrameCase> {};

// Stepped turning changes the body's yaw by 0, 1 or 2 steps' worth (1.8 degrees) from frame to
// frame. Drawn between steps it turns by nearly the same amount every frame: the stick is read once
// a frame, so two steps in one frame aim at the same stick and the turn wobbles by under half a
// degree, no more.
TEST_P(HeroBodyOnScreen, TurnsWithTheStickWithoutSawTooth) {
  const std::vector<float> yaw = TurnAndWatch(GetParam().seconds);
  ASSERT_GT(yaw.size(), 20u);
  float worst = 0;
  for (size_t i = 2; i < yaw.size(); ++i) {
    const float turnNow = std::remainder(yaw[i] - yaw[i - 1], 360.0f);
    const float turnBefore = std::remainder(yaw[i - 1] - yaw[i - 2], 360.0f);
    worst = std::max(worst, std::abs(turnNow - turnBefore));
  }
  EXPECT_LT(worst, 0.6f) << "degrees of change in the body's turn from one frame to the next";
}

INSTANTIATE_TEST_SUITE_P(Frames, HeroBodyOnScreen,
                         testing::Values(FrameCase{"TenMs", 0.010f}, FrameCase{"SixteenMs", 0.016f},
                                         FrameCase{"ThirtyThreeMs", 0.033f}),
                         [](const testing::TestParamInfo<FrameCase>& param) { return param.param.name; });

}  // namespace
