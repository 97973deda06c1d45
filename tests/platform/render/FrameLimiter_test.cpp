#include "platform/render/FrameLimiter.hpp"

#include <gtest/gtest.h>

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
      {10.0, period},                         // starts the cadence
      {10.0 + period + 0.01, period - 0.01},  // a frame that took 10 ms
      {10.0 + 3 * period - 0.001, 0.001},
      {10.0 + 3 * period + 0.005, period - 0.005},  // slightly late: catches up, steady average
  };
  for (const Step& s : steps) EXPECT_NEAR(limiter.WaitSeconds(s.now), s.wait, 1e-9) << s.now;
}

TEST(FrameLimiterTest, FallingFarBehindRestartsTheCadenceInsteadOfRacing) {
  FrameLimiter limiter;
  limiter.SetTargetFrameRate(60);
  limiter.WaitSeconds(0);
  EXPECT_NEAR(limiter.WaitSeconds(1.0), 1.0 / 60, 1e-9);  // a one-second hitch
  EXPECT_NEAR(limiter.WaitSeconds(1.0 + 1.0 / 60), 1.0 / 60, 1e-9);
}

TEST(FrameLimiterTest, ChangingTheTargetRestartsTheCadence) {
  FrameLimiter limiter;
  limiter.WaitSeconds(0);
  limiter.SetTargetFrameRate(30);
  EXPECT_NEAR(limiter.WaitSeconds(0.5), 1.0 / 30, 1e-9);
}

}  // namespace
}  // namespace platform
