/*
 * Steps a spring-like damping function towards fixed targets and checks its path, its pace, its
 * speed limit and a zero time step. The caller owns the velocity: each call reads and updates it,
 * so the same variable must be handed to every step of one motion.
 */
#include "platform/render/SmoothDamp.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Steps a damped point towards `target` for `seconds` in steps of `dt`.
Vec3 Approach(Vec3 target, float smoothTime, float seconds, float dt, Vec3& velocity,
              float maxSpeed = std::numeric_limits<float>::infinity()) {
  Vec3 x(0);
  // Rounded because a quotient such as 0.2 / 0.01 may land just under 20 in floating point, and
  // cutting it off would lose a step.
  for (int i = 0; i < static_cast<int>(std::lround(seconds / dt)); ++i)
    x = SmoothDamp(x, target, velocity, smoothTime, dt, maxSpeed);
  return x;
}

TEST(SmoothDampTest, ApproachesMonotonicallyWithoutOvershootAndSettles) {
  struct Case {
    float smoothTime;
    float dt;
  };
  for (Case c : {Case{0.3f, 0.02f}, Case{0.3f, 0.1f}, Case{1.0f, 1.0f / 60}, Case{0.05f, 0.5f}}) {
    SCOPED_TRACE(testing::Message() << c.smoothTime << " s in steps of " << c.dt);
    Vec3 velocity(0);
    Vec3 x(0);
    // Runs for ten smooth times plus one step. With 0.05 s in steps of 0.5 s that is only two
    // steps, each ten times the smooth time, where a plain integrator would overshoot.
    for (int i = 0; i < static_cast<int>(c.smoothTime * 10 / c.dt) + 1; ++i) {
      const Vec3 next = SmoothDamp(x, Vec3(10, 0, 0), velocity, c.smoothTime, c.dt);
      ASSERT_LE(next.x, 10.0f);
      ASSERT_GE(next.x, x.x);
      x = next;
    }
    EXPECT_NEAR(x.x, 10, 0.05f);
    EXPECT_NEAR(glm::length(velocity), 0, 0.1f);
  }
}

TEST(SmoothDampTest, SmoothTimeIsRoughlyTheTimeToGetMostOfTheWay) {
  Vec3 fast(0);
  Vec3 slow(0);
  const float fastX = Approach(Vec3(1, 0, 0), 0.2f, 0.2f, 0.01f, fast).x;
  const float slowX = Approach(Vec3(1, 0, 0), 1.0f, 0.2f, 0.01f, slow).x;
  EXPECT_GT(fastX, 0.5f);  // a critically damped spring covers ~60 % in its smooth time
  EXPECT_LT(fastX, 0.7f);
  EXPECT_LT(slowX, fastX / 2);
}

TEST(SmoothDampTest, MaxSpeedCapsTheSpeed) {
  Vec3 velocity(0);
  const Vec3 x = Approach(Vec3(0, 0, 100), 0.1f, 1.0f, 0.02f, velocity, 5.0f);
  // One second at 5 units per second covers at most 5; the lower bound of 4 leaves room for
  // getting up to speed.
  EXPECT_LE(x.z, 5.0f + 1e-3f);
  EXPECT_GT(x.z, 4.0f);
}

TEST(SmoothDampTest, ZeroTimeStepChangesNothingAndFloatVersionMatches) {
  Vec3 velocity(1, 2, 3);
  EXPECT_EQ(SmoothDamp(Vec3(4), Vec3(0), velocity, 0.3f, 0), Vec3(4));
  EXPECT_EQ(velocity, Vec3(1, 2, 3));
  float v1 = 0;
  Vec3 v3(0);
  // Motion along x alone must give the same position and velocity as the scalar version.
  const float a = SmoothDamp(2.0f, 7.0f, v1, 0.4f, 0.05f);
  const Vec3 b = SmoothDamp(Vec3(2, 0, 0), Vec3(7, 0, 0), v3, 0.4f, 0.05f);
  EXPECT_FLOAT_EQ(a, b.x);
  EXPECT_FLOAT_EQ(v1, v3.x);
}

}  // namespace
}  // namespace platform
