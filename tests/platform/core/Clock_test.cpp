/*
 * Feeds the clock made-up frame lengths and checks that BeginFrame returns the whole fixed steps
 * due, carrying the remainder to later frames until a scene reset or a discard drops it.
 */
#include "platform/core/Clock.hpp"

#include <gtest/gtest.h>

namespace {
using platform::Clock;

TEST(Clock, FixedStepsFollowTheAccumulatedGameTime) {
  struct Case {
    float frame;
    float scale;
    int frames;
    int expectedSteps;
  };
  // A step is 0.02 s, so the 0.25 s allowed to a hitch holds 12.5 of them and 12 run.
  const Case cases[] = {
      {0.02f, 1.0f, 50, 50},                            // one step a frame
      {1.0f / 60, 1.0f, 60, 50},                        // 60 fps: about five steps every six frames
      {0.01f, 1.0f, 10, 5},      {0.02f, 0.5f, 10, 5},  // half speed
      {0.02f, 0.0f, 10, 0},                             // paused
      {2.0f, 1.0f, 1, 12},                              // a two-second hitch runs at most 0.25 s of steps
  };
  for (const Case& c : cases) {
    // A fresh clock for each case, or time left over from one could add a step to the next.
    Clock clock;
    clock.SetTimeScale(c.scale);
    int steps = 0;
    for (int i = 0; i < c.frames; ++i) steps += clock.BeginFrame(c.frame);
    EXPECT_EQ(steps, c.expectedSteps) << "frame " << c.frame << " scale " << c.scale;
  }
}

TEST(Clock, DeltaTimeIsTheStepInsideAFixedStep) {
  Clock clock;
  clock.BeginFrame(0.05f);
  EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.05f);
  clock.BeginFixedStep();
  EXPECT_FLOAT_EQ(clock.DeltaTime(), Clock::kFixedStep);
  clock.EndFixedStep();
  EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.05f);
}

TEST(Clock, ResetsForANewSceneAndForgetsOwedTime) {
  Clock clock;
  clock.BeginFrame(0.019f);
  clock.ResetForScene();
  EXPECT_EQ(clock.Time(), 0.0);
  EXPECT_EQ(clock.BeginFrame(0.002f), 0) << "the 0.019 s owed before the load is gone";
  clock.BeginFrame(0.017f);
  clock.DiscardOwedTime();
  // Without the discard, 0.002 + 0.017 + 0.003 = 0.022 s would have come to a step.
  EXPECT_EQ(clock.BeginFrame(0.003f), 0);
}

}  // namespace
