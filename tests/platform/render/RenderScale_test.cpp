/*
 * Runs two tables through the resolution scale code: one for the limits put on a requested scale,
 * one for the pixel size a window gets at a given scale.
 */
#include "platform/render/RenderScale.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace platform {
namespace {

TEST(RenderScaleTest, ScaleIsKeptToAQuarterUpToFull) {
  // Not a number compares false with both limits, so it needs its own answer: full scale.
  const std::pair<float, float> cases[] = {
      {1, 1},     {0.5f, 0.5f}, {0.25f, 0.25f}, {0.1f, 0.25f},
      {0, 0.25f}, {-3, 0.25f},  {1.5f, 1},      {std::numeric_limits<float>::quiet_NaN(), 1},
  };
  for (auto [in, out] : cases) EXPECT_FLOAT_EQ(ClampResolutionScale(in), out) << in;
}

TEST(RenderScaleTest, RenderSizeIsTheScaledWindowRoundedAndNeverEmpty) {
  struct Case {
    glm::ivec2 window;
    float scale;
    glm::ivec2 size;
  };
  // 1921 x 1081 at 0.5 is 960.5 x 540.5, which rounds up to 961 x 541. A scale of 0.1 counts as
  // 0.25 here too, hence 320 x 180.
  const Case cases[] = {
      {{1280, 720}, 1, {1280, 720}},   {{1280, 720}, 0.5f, {640, 360}},  {{1280, 720}, 0.75f, {960, 540}},
      {{1280, 720}, 0.1f, {320, 180}}, {{1921, 1081}, 0.5f, {961, 541}}, {{1, 1}, 0.25f, {1, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(ScaledRenderSize(c.window, c.scale), c.size) << c.scale;
}

}  // namespace
}  // namespace platform
