#include "platform/render/MeshSharing.hpp"

#include <gtest/gtest.h>

#include "platform/core/Scene.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/Primitives.hpp"
#include "support/TestWorld.hpp"

namespace platform {
namespace {

MeshRenderer& Place(Scene& scene, MeshPtr mesh, bool active = true) {
  GameObject& object = scene.CreateObject("Prop");
  object.SetActive(active);
  auto& renderer = object.AddComponent<MeshRenderer>();
  renderer.mesh = std::move(mesh);
  return renderer;
}

// Meshes built apart with the same arrays end up as one, also on inactive objects (an area not
// entered yet); any difference in shape, size or colour keeps a mesh of its own.
TEST(MeshSharing, RenderersOfIdenticalMeshesShareOneAndOthersKeepTheirs) {
  testworld::TestWorld world;
  const Vec4 grey(0.5f, 0.5f, 0.5f, 1);
  const struct {
    MeshPtr mesh;
    bool active;
    bool sharesTheFirst;
  } cases[] = {
      {primitives::Box(Vec3(1), grey), true, true},
      {primitives::Box(Vec3(1), grey), true, true},
      {primitives::Box(Vec3(1), grey), false, true},
      {primitives::Box(Vec3(1), Vec4(0.5f, 0.5f, 0.51f, 1)), true, false},
      {primitives::Box(Vec3(1, 1, 2), grey), true, false},
      {primitives::Sphere(0.5f, 6, 4, grey), true, false},
  };
  std::vector<MeshRenderer*> renderers;
  int shared = -1;
  world.Build([&](Scene& s) {
    for (const auto& c : cases) renderers.push_back(&Place(s, c.mesh, c.active));
    shared = ShareIdenticalMeshes(s);
  });
  EXPECT_EQ(shared, 2);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(renderers[i]->mesh == renderers[0]->mesh, cases[i].sharesTheFirst) << i;
    EXPECT_EQ(renderers[i]->mesh->TriangleCount(), cases[i].mesh->TriangleCount()) << i;
  }
}

// A renderer already sharing its mesh, or without one, is left as it is.
TEST(MeshSharing, LeavesSharedAndEmptyRenderersAlone) {
  testworld::TestWorld world;
  const MeshPtr box = primitives::Box(Vec3(1));
  int shared = -1;
  MeshRenderer* empty = nullptr;
  world.Build([&](Scene& s) {
    Place(s, box);
    Place(s, box);
    empty = &Place(s, nullptr);
    shared = ShareIdenticalMeshes(s);
  });
  EXPECT_EQ(shared, 0);
  EXPECT_EQ(empty->mesh, nullptr);
}

}  // namespace
}  // namespace platform
