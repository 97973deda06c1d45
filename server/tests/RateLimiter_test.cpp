/*
 * Drives the limiter with made-up time points instead of a real clock; an admitted request gives a
 * result that tests false, a refused one the seconds to wait.
 */
#include "RateLimiter.hpp"

#include <gtest/gtest.h>

namespace {

using Clock = server::RateLimiter::Clock;
using std::chrono::milliseconds;

TEST(RateLimiter, AnAddressGetsItsBurstThenItsRate) {
  server::RateLimiter limiter(2, 4);
  const Clock::time_point t0{};
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(limiter.Admit("10.0.0.1", t0));
  // At 2 tokens a second the wait is 0.5 s, rounded up to 1.
  EXPECT_EQ(limiter.Admit("10.0.0.1", t0), 1);
  EXPECT_FALSE(limiter.Admit("10.0.0.2", t0));  // other addresses have their own bucket
  EXPECT_FALSE(limiter.Admit("10.0.0.1", t0 + milliseconds(500)));
  EXPECT_TRUE(limiter.Admit("10.0.0.1", t0 + milliseconds(500)));
}

TEST(RateLimiter, RetryAfterCountsTheWholeSecondsUntilTheNextToken) {
  server::RateLimiter limiter(0.25, 1);
  const Clock::time_point t0{};
  EXPECT_FALSE(limiter.Admit("a", t0));
  EXPECT_EQ(limiter.Admit("a", t0), 4);
  // 3.5 s refill 0.875 of a token; the missing 0.125 takes 0.5 s, rounded up to 1.
  EXPECT_EQ(limiter.Admit("a", t0 + milliseconds(3500)), 1);
}

}  // namespace
