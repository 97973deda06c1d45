/*
 * Checks an envelope's level at given times after a note starts, for a given hold time, and its
 * total length.
 */
#include "platform/audio/Envelope.hpp"

#include <gtest/gtest.h>

namespace {

struct Case {
  float seconds;
  float level;
};

TEST(Envelope, FollowsAttackDecaySustainRelease) {
  // Attack, decay, sustain level and release. The release starts at the hold time and bends as
  // well: at 1.2 s it is half done, giving 0.5 * 0.25 = 0.125.
  const platform::Envelope e{0.1f, 0.2f, 0.5f, 0.4f};
  const float hold = 1.0f;
  const Case cases[] = {
      {-0.1f, 0.0f},
      {0.0f, 0.0f},
      {0.05f, 0.5f},
      {0.1f, 1.0f},
      {0.2f, 0.625f},  // decay bends: 1 - 0.5 *
                       // 0.75
      {0.3f, 0.5f},
      {0.9f, 0.5f},
      {1.0f, 0.5f},
      {1.2f, 0.125f},
      {1.4f, 0.0f},
      {2.0f, 0.0f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(e.At(c.seconds, hold), c.level, 1e-5f) << "at " << c.seconds << " s";
}

TEST(Envelope, ReleaseBeforeTheAttackEndsStartsFromTheLevelReached) {
  const platform::Envelope e{0.2f, 0.1f, 1.0f, 0.1f};
  // Let go halfway through the 0.2 s attack, the level is 0.5, and the release falls from there,
  // not from 1.
  EXPECT_NEAR(e.At(0.1f, 0.1f), 0.5f, 1e-5f);
  EXPECT_NEAR(e.At(0.15f, 0.1f), 0.5f * 0.25f, 1e-5f);
  EXPECT_EQ(e.At(0.2f, 0.1f), 0.0f);
}

TEST(Envelope, NeverLeavesZeroToOne) {
  const platform::Envelope e{0.01f, 0.3f, 0.2f, 0.5f};
  for (float t = 0; t < 1.5f; t += 0.001f) {
    const float level = e.At(t, 0.6f);
    ASSERT_GE(level, 0.0f);
    ASSERT_LE(level, 1.0f);
  }
  // Hold plus release, 0.6 + 0.5. The loop above runs on to 1.5 s to cover the time after the end
  // too.
  EXPECT_FLOAT_EQ(e.Length(0.6f), 1.1f);
}

}  // namespace
