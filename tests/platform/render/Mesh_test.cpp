#include "platform/render/Mesh.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/render/Primitives.hpp"

namespace platform {
namespace {

// Stands for the renderer's buffers: the mesh only owns it.
class Upload final : public MeshGpuData {};

TEST(Mesh, FreesItsArraysOnceUploadedAndKeepsWhatDrawingNeeds) {
  const MeshPtr box = primitives::Box(Vec3(2, 4, 6));
  const int triangles = box->TriangleCount();
  const Vec3 center = box->boundsCenter();
  const float radius = box->boundsRadius();
  ASSERT_TRUE(box->HasArrays());

  auto upload = std::make_unique<Upload>();
  const MeshGpuData* uploaded = upload.get();
  box->SetGpuData(std::move(upload));

  EXPECT_FALSE(box->HasArrays());
  EXPECT_EQ(box->gpuData(), uploaded);
  EXPECT_EQ(box->TriangleCount(), triangles);
  EXPECT_EQ(box->boundsCenter(), center);
  EXPECT_FLOAT_EQ(box->boundsRadius(), radius);
  EXPECT_EQ(triangles, 12);
}

// Packing keeps what the screen can show: normals within a fraction of a degree, colours (also a
// model's brightened ones past 1) within half-float precision, positions exact.
TEST(Mesh, PackedVerticesComeBackAsBuilt) {
  const MeshVertex cases[] = {
      {Vec3(1.25f, -3.5f, 1e4f), Vec3(0, 1, 0), Vec4(1)},
      {Vec3(0), glm::normalize(Vec3(1, -2, 3)), Vec4(0.4f, 0.28f, 0.16f, 0.4f)},
      {Vec3(-7.1f, 0.003f, 2), glm::normalize(Vec3(-1, -1, -1)), Vec4(0.504f, 0.324f, 0.18f, 1.2f)},
      {Vec3(5), Vec3(0, 0, -1), Vec4(0, 0, 0, 0)},
  };
  for (const MeshVertex& built : cases) {
    const MeshVertex back = PackedVertex::Pack(built).Unpack();
    EXPECT_EQ(back.position, built.position);
    EXPECT_NEAR(glm::length(back.normal), 1, 1e-6f);
    EXPECT_GT(glm::dot(back.normal, built.normal), std::cos(glm::radians(0.3f)));
    for (int c = 0; c < 4; ++c)
      EXPECT_NEAR(back.color[c], built.color[c], built.color[c] / 2048 + 1e-7f) << c;
  }
}

// A triangle fan of `count` vertices around the first.
Mesh Fan(size_t count) {
  std::vector<MeshVertex> vertices(count);
  for (size_t i = 0; i < count; ++i) vertices[i].position = Vec3(static_cast<float>(i), 0, 0);
  std::vector<uint32_t> indices;
  for (uint32_t i = 1; i + 1 < count; i += 7) indices.insert(indices.end(), {0, i, i + 1});
  indices.insert(indices.end(), {0, static_cast<uint32_t>(count - 2), static_cast<uint32_t>(count - 1)});
  return Mesh(vertices, indices);
}

// Indices go in 16 bits while every vertex can be reached with them, in 32 beyond.
TEST(Mesh, KeepsItsIndicesInSixteenBitsWhereTheVerticesFit) {
  const struct {
    size_t vertices;
    bool wide;
  } cases[] = {{3, false}, {65536, false}, {65537, true}};
  for (const auto& c : cases) {
    const Mesh mesh = Fan(c.vertices);
    EXPECT_EQ(mesh.wideIndices().empty(), !c.wide) << c.vertices;
    EXPECT_EQ(mesh.shortIndices().empty(), c.wide) << c.vertices;
    EXPECT_EQ(mesh.IndexCount(), static_cast<size_t>(mesh.TriangleCount()) * 3);
    const std::vector<uint32_t> indices = mesh.indices();
    ASSERT_EQ(indices.size(), mesh.IndexCount());
    EXPECT_EQ(indices.back(), c.vertices - 1) << "the last vertex is reachable";
    EXPECT_EQ(mesh.Index(indices.size() - 1), c.vertices - 1);
  }
}

}  // namespace
}  // namespace platform
