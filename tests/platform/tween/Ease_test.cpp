/*
 * Checks ApplyEase twice: at sample points against values worked out by hand, and at both ends,
 * where the listed curves must give 0 and 1 so that a tween starts and lands exactly.
 */
#include "platform/tween/Ease.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

class EaseTable : public testing::TestWithParam<EaseCase> {};

TEST_P(EaseTable, GivesTheCurveValue) {
  const EaseCase c = GetParam();
  EXPECT_NEAR(ApplyEase(c.ease, c.t), c.expected, 1e-5f);
}

// For example, out-quad at 0.1 is 1 - 0.9² = 0.19, and in-out-sine at 0.25 is (1 - cos 45°) / 2 =
// 0.1464466. Out-back exceeds 1 on its way, so results must not be clamped.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseTable,
    testing::Values(EaseCase{Ease::kLinear, 0.3f, 0.3f}, EaseCase{Ease::kInQuad, 0.5f, 0.25f},
                    EaseCase{Ease::kOutQuad, 0.5f, 0.75f}, EaseCase{Ease::kOutQuad, 0.1f, 0.19f},
                    EaseCase{Ease::kInOutQuad, 0.25f, 0.125f}, EaseCase{Ease::kInOutQuad, 0.75f, 0.875f},
                    EaseCase{Ease::kInOutSine, 0.5f, 0.5f}, EaseCase{Ease::kInOutSine, 0.25f, 0.1464466f},
                    EaseCase{Ease::kOutBack, 0.5f, 1.0876975f}));

class EaseEnds : public testing::TestWithParam<Ease> {};

TEST_P(EaseEnds, StartAtZeroAndEndAtOne) {
  EXPECT_NEAR(ApplyEase(GetParam(), 0), 0, 1e-6f);
  EXPECT_NEAR(ApplyEase(GetParam(), 1), 1, 1e-6f);
}

// The list is kept by hand; a new curve has to be added here.
INSTANTIATE_TEST_SUITE_P(AllCurves, EaseEnds,
                         testing::Values(Ease::kLinear, Ease::kInQuad, Ease::kOutQuad, Ease::kInOutQuad,
                                         Ease::kInOutSine, Ease::kOutBack));

}  // namespace
}  // namespace platform
