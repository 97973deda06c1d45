#include "platform/render/ShadowMap.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ShadowMapTest, CastersOfAboutATexelAreLeftOut) {
  const float mapRadius = 23;  // metres
  const float texel = 2 * mapRadius / static_cast<float>(ShadowMap::kSize);
  EXPECT_TRUE(ShadowMap::CastsVisibly(0.3f, mapRadius));
  EXPECT_TRUE(ShadowMap::CastsVisibly(1.6f * texel, mapRadius));
  EXPECT_FALSE(ShadowMap::CastsVisibly(1.2f * texel, mapRadius));
}

TEST(ShadowMapTest, AShadowReachesDownToTheLowestReceiverAndNoFurther) {
  const Vec3 down45 = glm::normalize(Vec3(1, -1, 0));
  const Vec3 sweep = ShadowMap::CasterSweep(down45, 3, 1);
  EXPECT_NEAR(sweep.y, -2, 1e-4f);
  EXPECT_NEAR(sweep.x, 2, 1e-4f);
  // Below every receiver: no shadow to throw.
  EXPECT_EQ(ShadowMap::CasterSweep(down45, 0.5f, 1), Vec3(0));
  // A sun at the horizon still throws a bounded shadow.
  const Vec3 flat = ShadowMap::CasterSweep(Vec3(1, 0, 0), 2, 0);
  EXPECT_GT(flat.x, 2);
  EXPECT_LT(flat.x, 1000);
}

}  // namespace
}  // namespace platform
