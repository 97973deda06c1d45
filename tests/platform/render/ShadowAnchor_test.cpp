/*
 * Checks when the shadow box stays put and when it is placed anew. Follow takes the sun direction,
 * focus and radius, and returns true if it moved the box; LightViewProjection then gives the
 * matrix of the box as last placed. Each test places the box round the origin first, then varies
 * one input.
 */
#include "platform/render/ShadowAnchor.hpp"

#include <gtest/gtest.h>

#include "platform/render/Frustum.hpp"

namespace platform {
namespace {

const Vec3 kToSun = glm::normalize(Vec3(0.4f, 1, -0.5f));

TEST(ShadowAnchorTest, StandsWhileTheFocusDriftsLessThanItsAllowance) {
  ShadowAnchor anchor;
  EXPECT_TRUE(anchor.Follow(kToSun, Vec3(0), 20)) << "placed on its first call";
  const Mat4 placed = anchor.LightViewProjection();
  EXPECT_FALSE(anchor.Follow(kToSun, Vec3(1.2f, 0, 1.2f), 20));
  // A drift of exactly the allowance still counts as within it.
  EXPECT_FALSE(anchor.Follow(kToSun, Vec3(0, 0, -ShadowAnchor::kDrift), 20));
  EXPECT_EQ(anchor.LightViewProjection(), placed);
}

struct MoveCase {
  const char* what;
  Vec3 toSun;
  Vec3 focus;
  float radius;
};

class ShadowAnchorMoves : public testing::TestWithParam<MoveCase> {};

TEST_P(ShadowAnchorMoves, WhenItsOldBoxNoLongerFits) {
  ShadowAnchor anchor;
  anchor.Follow(kToSun, Vec3(0), 20);
  const MoveCase& c = GetParam();
  EXPECT_TRUE(anchor.Follow(c.toSun, c.focus, c.radius)) << c.what;
  // The same input again must return false: the first call has taken over the new values, so
  // nothing is left to follow.
  EXPECT_FALSE(anchor.Follow(c.toSun, c.focus, c.radius)) << c.what << ", then stands";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShadowAnchorMoves,
    testing::Values(MoveCase{"the focus drifted past the allowance", kToSun, Vec3(0, 0, 2.1f), 20},
                    MoveCase{"the hero was sent elsewhere", kToSun, Vec3(300, 0, -80), 20},
                    MoveCase{"another sun", glm::normalize(Vec3(-0.7f, 0.5f, 0.3f)), Vec3(0), 20},
                    MoveCase{"another reach", kToSun, Vec3(0), 15}));

TEST(ShadowAnchorTest, ItsBoxHoldsTheWholeSphereRoundTheFocusWhereverItDrifted) {
  ShadowAnchor anchor;
  anchor.Follow(kToSun, Vec3(0), 20);
  // 0.7 on two axes is a drift of about 0.99 of the allowance, close to the worst case in which
  // the box still stands.
  const Vec3 drifted(ShadowAnchor::kDrift * 0.7f, 0, -ShadowAnchor::kDrift * 0.7f);
  ASSERT_FALSE(anchor.Follow(kToSun, drifted, 20));
  const Frustum box(anchor.LightViewProjection());
  // 19.9 instead of the full radius of 20 keeps the points off the box's faces, where rounding
  // could decide the result.
  for (const Vec3 side : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1), Vec3(0, 1, 0)})
    EXPECT_TRUE(box.ContainsPoint(drifted + side * 19.9f)) << side.x << " " << side.y << " " << side.z;
}

}  // namespace
}  // namespace platform
