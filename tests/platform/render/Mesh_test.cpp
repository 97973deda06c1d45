#include "platform/render/Mesh.hpp"

#include <gtest/gtest.h>

#include <memory>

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

}  // namespace
}  // namespace platform
