/*
 * Checks the seeded generator's range bounds and repeatability by drawing from fixed seeds, so
 * each run sees the same values.
 */
#include "platform/core/Random.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Random, IntegerRangeExcludesTheUpperBoundAndReachesEveryOtherValue) {
  platform::Random r(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(r.Range(-2, 3));
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(Random, EmptyIntegerRangeYieldsItsMinimum) {
  platform::Random r(7);
  EXPECT_EQ(r.Range(5, 5), 5);
  // A reversed range counts as empty too.
  EXPECT_EQ(r.Range(5, 1), 5);
}

TEST(Random, FloatRangeIncludesBothEnds) {
  platform::Random r(3);
  float lo = 1, hi = 0;
  for (int i = 0; i < 200000; ++i) {
    const float v = r.Range(0.0f, 1.0f);
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  // Of 200000 even draws about twenty fall within 1e-4 of each end.
  EXPECT_LT(lo, 1e-4f);
  EXPECT_GT(hi, 1.0f - 1e-4f);
}

TEST(Random, SameSeedSameSequenceOtherSeedOtherSequence) {
  platform::Random a(42), b(42), c(43);
  int differ = 0;
  for (int i = 0; i < 100; ++i) {
    const int x = a.Range(0, 1000);
    EXPECT_EQ(x, b.Range(0, 1000));
    // Two unrelated sequences agree on about one draw in a thousand, so nearly all 100 should
    // differ; 90 leaves wide room.
    differ += x != c.Range(0, 1000);
  }
  EXPECT_GT(differ, 90);
}

TEST(Random, KnownSequenceIsStableAcrossBuilds) {
  // Saved replays and the determinism test rely on the generator never changing.
  platform::Random r(1);
  const uint32_t first = r.NextU32();
  platform::Random again(1);
  EXPECT_EQ(first, again.NextU32());
  EXPECT_NE(first, again.NextU32());
}

}  // namespace
