/*
 * Draws 7200 numbers below 36, about 200 for each value, so one that never turns up means part of
 * the range is cut off.
 */
#include "platform/services/SecureRandom.hpp"

#include <gtest/gtest.h>

#include <array>

namespace {
using platform::SecureRandom;

TEST(SecureRandom, StaysBelowTheBoundAndReachesEveryValue) {
  std::array<int, 36> seen{};
  for (int i = 0; i < 36 * 200; ++i) {
    const uint32_t v = SecureRandom::Below(36);
    ASSERT_LT(v, 36u);
    ++seen[v];
  }
  for (int count : seen) EXPECT_GT(count, 0);
  EXPECT_EQ(SecureRandom::Below(1), 0u);
}

}  // namespace
