/*
 * Checks how local and world placement of a parent and child follow from each other, by setting
 * one side and reading the other. Results are compared per axis within 1e-4, since rotations go
 * through floating-point arithmetic.
 */
#include <gtest/gtest.h>

#include "platform/core/World.hpp"
#include "support/TestWorld.hpp"

namespace {
using platform::Vec3;

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
 protected:
  testworld::TestWorld world;
  // These initialisers use world, so it has to stay declared above them.
  platform::GameObject& parent = world.scene().CreateObject("parent");
  platform::GameObject& child = world.scene().CreateObject("child", &parent);
};

TEST_F(TransformTest, WorldValuesFollowTheParent) {
  parent.transform().SetLocalPosition({10, 0, 0});
  parent.transform().SetLocalEulerAngles({0, 90, 0});
  parent.transform().SetLocalScale(Vec3(2));
  child.transform().SetLocalPosition({0, 0, 1});
  // Scale, then rotate, then move: (0, 0, 1) doubles to (0, 0, 2), a 90 degree yaw turns it to (2,
  // 0, 0), and the parent's offset gives (12, 0, 0).
  ExpectNear(child.transform().position(), {12, 0, 0});
  ExpectNear(child.transform().forward(), {1, 0, 0});
  parent.transform().SetLocalPosition({0, 5, 0});
  ExpectNear(child.transform().position(), {2, 5, 0});
  ExpectNear(child.transform().lossyScale(), Vec3(2));
}

TEST_F(TransformTest, ReparentingKeepsOrResetsTheWorldPlacement) {
  parent.transform().SetLocalPosition({3, 0, 0});
  platform::GameObject& other = world.scene().CreateObject("other");
  other.transform().SetLocalPosition({0, 0, 7});
  child.transform().SetLocalPosition({1, 0, 0});

  child.SetParent(&other, true);
  ExpectNear(child.transform().position(), {4, 0, 0});
  // World x is 3 + 1 = 4; under a parent at z 7, world z 0 takes a local z of -7.
  ExpectNear(child.transform().localPosition(), {4, 0, -7});

  child.SetParent(&parent, false);
  ExpectNear(child.transform().localPosition(), {4, 0, -7});
  // Here the local values stay, so the world x becomes 3 + 4 = 7.
  ExpectNear(child.transform().position(), {7, 0, -7});
  EXPECT_EQ(parent.childCount(), 1);
  EXPECT_EQ(other.childCount(), 0);
}

TEST_F(TransformTest, SettingWorldPositionUnderARotatedParent) {
  parent.transform().SetLocalEulerAngles({0, 180, 0});
  child.transform().SetPosition({1, 2, 3});
  ExpectNear(child.transform().position(), {1, 2, 3});
  // A half turn about Y negates x and z and leaves y alone.
  ExpectNear(child.transform().localPosition(), {-1, 2, -3});
}

TEST_F(TransformTest, LookAtFacesTheTargetWithPlusZ) {
  child.transform().SetPosition({0, 0, 0});
  child.transform().LookAt({5, 0, 0});
  ExpectNear(child.transform().forward(), {1, 0, 0});
  ExpectNear(child.transform().up(), {0, 1, 0});
  EXPECT_NEAR(platform::YawDegrees(child.transform().forward()), 90.0f, 1e-3f);
}

TEST_F(TransformTest, ReparentingDeactivatesUnderAnInactiveParent) {
  parent.SetActive(false);
  platform::GameObject& loose = world.scene().CreateObject("loose");
  loose.SetParent(&parent);
  EXPECT_FALSE(loose.activeInHierarchy());
  loose.SetParent(nullptr);
  EXPECT_TRUE(loose.activeInHierarchy());
}

}  // namespace
