/*
 * Checks how collider components turn their own fields and their object's transform into
 * world-space shapes, and how the physics world answers ray and sphere queries over them. The
 * shape tests read WorldShape right after setting the fields, with no frame stepped in between, so
 * the result has to reflect the current values. The query tests first build a row of volumes along
 * the X axis and then question PhysicsWorld about it.
 */
#include "platform/physics/Collider.hpp"

#include <gtest/gtest.h>

#include "platform/core/World.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "support/TestWorld.hpp"

namespace {
using platform::Collider;
using platform::GameObject;
using platform::PhysicsWorld;
using platform::Scene;
using platform::Vec3;

class ColliderTest : public ::testing::Test {
 protected:
  GameObject& Make(Vec3 position, Vec3 euler = Vec3(0), Vec3 scale = Vec3(1)) {
    GameObject& o = world.scene().CreateObject("o");
    o.transform().SetPosition(position);
    o.transform().SetLocalEulerAngles(euler);
    o.transform().SetLocalScale(scale);
    return o;
  }
  testworld::TestWorld world;
};

TEST_F(ColliderTest, BoxFollowsPositionRotationAndScale) {
  auto& box = Make(Vec3(1, 2, 3), Vec3(0, 90, 0), Vec3(2, 1, 1)).AddComponent<platform::BoxCollider>();
  box.size = Vec3(1, 2, 4);
  box.center = Vec3(1, 0, 0);
  // The centre (1, 0, 0) is scaled to (2, 0, 0), turned 90 degrees about Y to (0, 0, -2) and added
  // to the position, giving (1, 2, 1). The half extents are (1, 2, 4) * (2, 1, 1) / 2 = (1, 1, 2).
  const auto obb = std::get<platform::Obb>(box.WorldShape());
  EXPECT_NEAR(glm::length(obb.center - Vec3(1, 2, 1)), 0, 1e-5f) << "the centre is scaled and turned";
  EXPECT_NEAR(glm::length(obb.halfExtents - Vec3(1, 1, 2)), 0, 1e-5f);
  EXPECT_NEAR(glm::length(obb.axes[0] - Vec3(0, 0, -1)), 0, 1e-5f);
}

TEST_F(ColliderTest, SphereTakesTheLargestScale) {
  auto& sphere = Make(Vec3(0, 1, 0), Vec3(0), Vec3(1, 3, 2)).AddComponent<platform::SphereCollider>();
  const auto shape = std::get<platform::Sphere>(sphere.WorldShape());
  // The radius keeps its default of 0.5 and the largest scale is 3.
  EXPECT_FLOAT_EQ(shape.radius, 1.5f);
  EXPECT_EQ(shape.center, Vec3(0, 1, 0));
}

TEST_F(ColliderTest, CapsuleRunsAlongTheLocalYAxisCapsIncluded) {
  auto& capsule = Make(Vec3(0), Vec3(0, 0, 90)).AddComponent<platform::CapsuleCollider>();
  capsule.radius = 0.5f;
  capsule.height = 3;
  const auto shape = std::get<platform::Capsule>(capsule.WorldShape());
  // The height counts both caps, so the inner segment is 3 - 2 * 0.5 = 2 long. Its ends lie 1 from
  // the middle, and abs leaves open which of them is a.
  EXPECT_NEAR(glm::distance(shape.a, shape.b), 2, 1e-5f);
  EXPECT_NEAR(std::abs(shape.a.x), 1, 1e-5f) << "turned onto the X axis";
}

struct QueryFixture : ColliderTest {
  void SetUp() override {
    // Seen from the origin along +X, the trigger begins at 1.5, the wall's face is at 5 - 0.5 =
    // 4.5 and the far sphere begins at 39.5.
    world.Build([&](Scene&) {
      wall = &Make(Vec3(5, 0, 0)).AddComponent<platform::BoxCollider>();
      wall->size = Vec3(1, 4, 4);
      sensor = &Make(Vec3(2, 0, 0)).AddComponent<platform::SphereCollider>();
      sensor->isTrigger = true;
      far = &Make(Vec3(40, 0, 0)).AddComponent<platform::SphereCollider>();
    });
    physics = &PhysicsWorld::Of(world.world());
  }
  platform::BoxCollider* wall = nullptr;
  platform::SphereCollider* sensor = nullptr;
  platform::SphereCollider* far = nullptr;
  PhysicsWorld* physics = nullptr;
};

TEST_F(QueryFixture, RaycastHitsTheNearestSolidAndIgnoresTriggers) {
  platform::RaycastHit hit;
  ASSERT_TRUE(physics->Raycast(Vec3(0), Vec3(1, 0, 0), 100, hit));
  EXPECT_EQ(hit.collider, wall);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  EXPECT_NEAR(glm::length(hit.point - Vec3(4.5f, 0, 0)), 0, 1e-4f);
  // A reach of 4 ends before the face at 4.5.
  EXPECT_FALSE(physics->Raycast(Vec3(0), Vec3(1, 0, 0), 4, hit));
  wall->SetEnabled(false);
  ASSERT_TRUE(physics->Raycast(Vec3(0), Vec3(1, 0, 0), 100, hit));
  EXPECT_EQ(hit.collider, far) << "a disabled volume is not there";
}

TEST_F(QueryFixture, OverlapSphereFindsTriggersAndSolidsInReach) {
  std::vector<Collider*> found;
  // On the X axis the query spans 1 to 5, which takes in the sensor and the wall's face at 4.5 but
  // not the far sphere.
  EXPECT_EQ(physics->OverlapSphere(Vec3(3, 0, 0), 2, found), 2);
  EXPECT_EQ(found.size(), 2u);
  found.clear();
  sensor->gameObject().SetActive(false);
  EXPECT_EQ(physics->OverlapSphere(Vec3(3, 0, 0), 2, found), 1);
  EXPECT_EQ(found.front(), wall);
}

}  // namespace
