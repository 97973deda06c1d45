/*
 * Samples a keyed curve before, on, between and after its keys, and checks the value a curve
 * without keys falls back to.
 */
#include "platform/render/LifeCurve.hpp"

#include <gtest/gtest.h>

namespace {
using platform::LifeCurve;

struct CurveCase {
  float t;
  float expected;
};

class LifeCurveSample : public ::testing::TestWithParam<CurveCase> {};

TEST_P(LifeCurveSample, IsLinearBetweenKeysAndHoldsOutside) {
  const LifeCurve<float> curve{{{0.2f, 2.0f}, {0.6f, 4.0f}, {0.6f, 8.0f}, {1.0f, 0.0f}}};
  EXPECT_FLOAT_EQ(curve.Evaluate(GetParam().t), GetParam().expected);
}

// At 0.4, halfway from 2 to 4, the result is 3. Two keys share 0.6: the first one's 4 holds
// exactly there, and the next stretch starts from 8, so 0.8 gives 4, halfway from 8 to 0.
INSTANTIATE_TEST_SUITE_P(Keys, LifeCurveSample,
                         ::testing::Values(CurveCase{-1.0f, 2.0f}, CurveCase{0.2f, 2.0f},
                                           CurveCase{0.4f, 3.0f}, CurveCase{0.6f, 4.0f},
                                           CurveCase{0.8f, 4.0f}, CurveCase{1.0f, 0.0f},
                                           CurveCase{2.0f, 0.0f}));

TEST(LifeCurve, WithoutKeysIsOne) {
  EXPECT_FLOAT_EQ(LifeCurve<float>{}.Evaluate(0.5f), 1.0f);
  EXPECT_EQ(LifeCurve<platform::Vec4>{}.Evaluate(0.5f), platform::Vec4(1));
}

}  // namespace
