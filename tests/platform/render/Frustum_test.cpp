#include "platform/render/Frustum.hpp"

#include <gtest/gtest.h>

#include <glm/ext/matrix_clip_space.hpp>

namespace platform {
namespace {

// A camera at the origin looking along +Z: 90 degrees, square, near 1, far 100.
Frustum Unit() {
  return Frustum(glm::perspectiveLH_NO(90 * kDeg2Rad, 1.0f, 1.0f, 100.0f));
}

TEST(FrustumTest, SpheresInsideOutsideAndAcrossThePlanes) {
  struct Case {
    const char* what;
    Vec3 center;
    float radius;
    bool visible;
  };
  const Case cases[] = {
      {"ahead", {0, 0, 10}, 0.5f, true},
      {"behind", {0, 0, -5}, 1, false},
      {"behind but reaching the near plane", {0, 0, -1}, 2.5f, true},
      {"before the near plane", {0, 0, 0.5f}, 0.2f, false},
      {"beyond far", {0, 0, 102}, 1, false},
      {"across far", {0, 0, 100.5f}, 1, true},
      {"left, outside", {-12, 0, 10}, 1, false},
      {"left, touching", {-10.5f, 0, 10}, 1, true},
      {"above, outside", {0, 13, 10}, 2, false},
      {"right edge inside", {9.9f, 0, 10}, 0, true},
  };
  const Frustum f = Unit();
  for (const Case& c : cases) EXPECT_EQ(f.IntersectsSphere(c.center, c.radius), c.visible) << c.what;
}

TEST(FrustumTest, FollowsTheViewMatrix) {
  // Turned to look along +X.
  const Mat4 view = glm::inverse(glm::mat4_cast(glm::angleAxis(kPi / 2, Vec3(0, 1, 0))));
  const Frustum f(glm::perspectiveLH_NO(60 * kDeg2Rad, 16.0f / 9, 0.3f, 50.0f) * view);
  EXPECT_TRUE(f.ContainsPoint(Vec3(10, 0, 0)));
  EXPECT_FALSE(f.ContainsPoint(Vec3(0, 0, 10)));
  EXPECT_FALSE(f.ContainsPoint(Vec3(-10, 0, 0)));
}

TEST(FrustumTest, ASweptSphereCountsWhereverItsPathEnters) {
  const Frustum f = Unit();
  // Left of the view, outside; its shadow falls to the right, into it, only if thrown far enough.
  EXPECT_FALSE(f.IntersectsSweptSphere(Vec3(-14, 0, 10), 1, Vec3(0)));
  EXPECT_FALSE(f.IntersectsSweptSphere(Vec3(-14, 0, 10), 1, Vec3(2, 0, 0)));
  EXPECT_TRUE(f.IntersectsSweptSphere(Vec3(-14, 0, 10), 1, Vec3(4, 0, 0)));
  // Thrown away from the view, it stays out.
  EXPECT_FALSE(f.IntersectsSweptSphere(Vec3(-14, 0, 10), 1, Vec3(-40, 0, 0)));
  // Already inside, whatever the path.
  EXPECT_TRUE(f.IntersectsSweptSphere(Vec3(0, 0, 10), 0.5f, Vec3(-40, 0, 0)));
}

}  // namespace
}  // namespace platform
