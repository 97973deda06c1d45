/*
 * Checks the two calculations beneath the animator: sampling a curve of keys at a time, and
 * splitting weight among the children of a one-dimensional blend. Both run from tables whose rows
 * carry a description that is printed on failure. Two further tests look at the curve's shape
 * between keys, which single samples cannot show.
 */
#include "platform/anim/Keyframes.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {
using platform::Keyframe;
using platform::Vec3;

// Puts the value in x and leaves y and z at 0, as the tests compare x alone.
Keyframe Key(float time, float x) {
  return Keyframe{time, Vec3(x, 0, 0)};
}

struct SampleCase {
  const char* what;
  std::vector<Keyframe> keys;
  bool loop;
  float length;
  float time;
  float expected;
};

class SampleKeysTest : public ::testing::TestWithParam<SampleCase> {};

TEST_P(SampleKeysTest, GivesTheCurveValue) {
  const SampleCase& c = GetParam();
  EXPECT_NEAR(platform::SampleKeys(c.keys, c.time, c.loop, c.length).x, c.expected, 1e-4f) << c.what;
}

const std::vector<Keyframe> kRamp{Key(0.2f, 0), Key(0.6f, 2)};
// Has no key at the loop's end, so the stretch from 0.5 to 1 must lead back to the first key: at
// 0.75 that is halfway from 1 to 0. Time 1.5 and time -0.5 both wrap to 0.5, where the value is 1.
const std::vector<Keyframe> kWave{Key(0, 0), Key(0.5f, 1)};
// The same loop with its closing key written out; sampling must give the same values and not add
// another stretch after it.
const std::vector<Keyframe> kClosedWave{Key(0, 0), Key(0.5f, 1), Key(1, 0)};
// Two equal keys between a rise and a further rise: a curve that carried its slope into the flat
// part would bulge away from 1 there.
const std::vector<Keyframe> kSteps{Key(0, 0), Key(0.1f, 1), Key(0.3f, 1), Key(0.4f, 3)};

INSTANTIATE_TEST_SUITE_P(
    Table, SampleKeysTest,
    ::testing::Values(
        SampleCase{"a single key holds", {Key(0.3f, 5)}, false, 1, 0.9f, 5},
        SampleCase{"before the first key holds it", kRamp, false, 1, 0.0f, 0},
        SampleCase{"after the last key holds it", kRamp, false, 1, 0.9f, 2},
        SampleCase{"a key's time gives its value", kRamp, false, 1, 0.6f, 2},
        SampleCase{"two keys meet halfway at mid-time", kRamp, false, 1, 0.4f, 1},
        SampleCase{"equal neighbours hold between them", kSteps, false, 1, 0.2f, 1},
        SampleCase{"a middle key is passed exactly", kSteps, false, 1, 0.3f, 1},
        SampleCase{"a loop wraps after its length", kWave, true, 1, 1.5f, 1},
        SampleCase{"a loop runs from its last key back to its first", kWave, true, 1, 0.75f, 0.5f},
        SampleCase{"a loop wraps before zero", kWave, true, 1, -0.5f, 1},
        SampleCase{"a loop closed by a repeated first key is the same", kClosedWave, true, 1, 0.75f, 0.5f},
        SampleCase{"the loop's end is its start", kClosedWave, true, 1, 1.0f, 0}));

TEST(SampleKeys, PassesSmoothlyThroughAMiddleKey) {
  const std::vector<Keyframe> keys{Key(0, 0), Key(0.5f, 1), Key(1, 2)};
  const float before = platform::SampleKeys(keys, 0.49f, false, 1).x;
  // The keys rise by 2 per second, so the 0.02 s between the samples must give 0.04; a curve that
  // flattened at the middle key would give less.
  const float after = platform::SampleKeys(keys, 0.51f, false, 1).x;
  EXPECT_NEAR(after - before, 0.04f, 1e-3f) << "a straight run of keys gives a straight line, no kink";
}

TEST(SampleKeys, NeverOvershootsAPeak) {
  const std::vector<Keyframe> keys{Key(0, 0), Key(0.3f, 1), Key(1, 0)};
  // The peak has slopes of different steepness on its two sides, so a smooth curve could easily
  // rise above 1 beside it. The scan steps by 0.01 to catch this anywhere along the curve.
  for (float t = 0; t <= 1; t += 0.01f) EXPECT_LE(platform::SampleKeys(keys, t, false, 1).x, 1.0f) << t;
}

struct BlendCase {
  const char* what;
  std::vector<float> thresholds;
  float value;
  std::vector<float> expected;
};

class Blend1DTest : public ::testing::TestWithParam<BlendCase> {};

TEST_P(Blend1DTest, WeighsTheNeighbours) {
  const BlendCase& c = GetParam();
  // Filled with -1, which no row expects, so a weight the function fails to write shows up,
  // including those that should be 0.
  std::vector<float> weights(c.thresholds.size(), -1.0f);
  platform::Blend1DWeights(c.thresholds, c.value, weights);
  ASSERT_EQ(weights.size(), c.expected.size());
  for (size_t i = 0; i < weights.size(); ++i)
    EXPECT_NEAR(weights[i], c.expected[i], 1e-5f) << c.what << " #" << i;
}

// With thresholds 0, 2 and 6, the value 5 lies (5 - 2) / (6 - 2) = 0.75 of the way from the second
// to the third, so they get 0.25 and 0.75 and the first gets 0.
INSTANTIATE_TEST_SUITE_P(
    Table, Blend1DTest,
    ::testing::Values(BlendCase{"one child takes all", {2}, 7, {1}},
                      BlendCase{"below the range the first takes all", {0, 4}, -1, {1, 0}},
                      BlendCase{"above the range the last takes all", {0, 4}, 9, {0, 1}},
                      BlendCase{"on a threshold that child takes all", {0, 4}, 4, {0, 1}},
                      BlendCase{"between two, linearly", {0, 4}, 1, {0.75f, 0.25f}},
                      BlendCase{"only the two neighbours", {0, 2, 6}, 5, {0, 0.25f, 0.75f}},
                      BlendCase{"on a middle threshold", {0, 2, 6}, 2, {0, 1, 0}}));

}  // namespace
