#include "platform/render/FrameLimiter.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace platform {
namespace {

TEST(FrameLimiterTest, PeriodFollowsTheTargetAndZeroMeansUnlimited) {
  FrameLimiter limiter;
  EXPECT_EQ(limiter.TargetFrameRate(), 60);
  EXPECT_DOUBLE_EQ(limiter.FramePeriod(), 1.0 / 60);
  limiter.SetTargetFrameRate(30);
  EXPECT_DOUBLE_EQ(limiter.FramePeriod(), 1.0 / 30);
  limiter.SetTargetFrameRate(0);
  EXPECT_DOUBLE_EQ(limiter.FramePeriod(), 0);
  EXPECT_DOUBLE_EQ(limiter.WaitSeconds(5), 0);
  limiter.SetTargetFrameRate(-5);
  EXPECT_EQ(limiter.TargetFrameRate(), 0);
}

TEST(FrameLimiterTest, WaitsOutTheRestOfEachFrameOnASteadyCadence) {
  FrameLimiter limiter;
  limiter.SetTargetFrameRate(30);
  const double period = 1.0 / 30;
  // Frames that end at these times (seconds) wait until the next tick of the cadence.
  struct Step {
    double now;
    double wait;
  };
  const Step steps[] = {
      {10.0, 0},                           // the first frame: the cadence starts here
      {10.0 + 0.01, period - 0.01},        // a frame that took 10 ms
      {10.0 + 2 * period - 0.001, 0.001},  // one that nearly used its whole period
      {10.0 + 2 * period + 0.005, period - 0.005},
  };
  for (const Step& s : steps) EXPECT_NEAR(limiter.WaitSeconds(s.now), s.wait, 1e-9) << s.now;
}

// The fault: after a late frame the limiter waited a whole extra period, so 17 ms of work at a
// target of 60 gave 30 FPS instead of about 58.
TEST(FrameLimiterTest, LateFrameStartsTheNextAtOnceAndNoWaitPassesTheNextDeadline) {
  struct Case {
    int target;
    double workSeconds;
    double expectedFps;
  };
  const Case cases[] = {
      {60, 0.005, 60}, {60, 0.016, 60},        {60, 0.017, 1 / 0.017}, {60, 0.030, 1 / 0.030},
      {30, 0.010, 30}, {30, 0.034, 1 / 0.034}, {30, 0.050, 20},        {60, 0.100, 10},
  };
  for (const Case& c : cases) {
    FrameLimiter limiter;
    limiter.SetTargetFrameRate(c.target);
    double now = 100;
    double longestWait = 0;
    const int frames = 600;
    for (int i = 0; i < frames; ++i) {
      now += c.workSeconds;
      const double wait = limiter.WaitSeconds(now);
      longestWait = std::max(longestWait, wait);
      now += wait;
    }
    const double fps = frames / (now - 100);
    EXPECT_NEAR(fps, c.expectedFps, c.expectedFps * 0.01) << c.target << " FPS, " << c.workSeconds << " s";
    // Never past the next deadline: a late frame waits nothing.
    EXPECT_LE(longestWait, std::max(0.0, limiter.FramePeriod() - c.workSeconds) + 1e-9) << c.target << " FPS";
  }
}

TEST(FrameLimiterTest, AHitchRestartsTheCadenceInsteadOfRacing) {
  FrameLimiter limiter;
  limiter.SetTargetFrameRate(60);
  limiter.WaitSeconds(0);
  EXPECT_DOUBLE_EQ(limiter.WaitSeconds(1.0), 0);                          // a one-second hitch
  EXPECT_NEAR(limiter.WaitSeconds(1.0 + 0.004), 1.0 / 60 - 0.004, 1e-9);  // a new cadence from there
}

TEST(FrameLimiterTest, ChangingTheTargetRestartsTheCadence) {
  FrameLimiter limiter;
  limiter.WaitSeconds(0);
  limiter.WaitSeconds(0.001);
  limiter.SetTargetFrameRate(30);
  EXPECT_DOUBLE_EQ(limiter.WaitSeconds(0.5), 0);
  EXPECT_NEAR(limiter.WaitSeconds(0.51), 1.0 / 30 - 0.01, 1e-9);
}

}  // namespace
}  // namespace platform
