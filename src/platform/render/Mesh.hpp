#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.hpp"

namespace platform {

struct MeshVertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec4 color{1};
};

// What the renderer attaches to a mesh once it is on the GPU; freed with the mesh.
class MeshGpuData {
 public:
  virtual ~MeshGpuData() = default;
};

// An indexed triangle mesh: positions, normals and vertex colours, counter-clockwise triangles
// seen from outside (the world is Y-up). Immutable once built; share it between renderers with a
// shared_ptr so they draw as one instanced batch. Its vertex and index arrays are read while the
// scene is built (merging, recolouring) and freed once the mesh is on the GPU, which holds the
// only copy from then on; reading them after that is a programming error.
class Mesh {
 public:
  Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);

  const std::vector<MeshVertex>& vertices() const;
  const std::vector<uint32_t>& indices() const;
  bool HasArrays() const { return !released_; }
  int TriangleCount() const { return triangleCount_; }
  Vec3 boundsMin() const { return boundsMin_; }
  Vec3 boundsMax() const { return boundsMax_; }
  // Bounding sphere in mesh space, used for culling.
  Vec3 boundsCenter() const { return (boundsMin_ + boundsMax_) * 0.5f; }
  float boundsRadius() const { return radius_; }

  // The renderer's upload, made lazily on the first draw.
  MeshGpuData* gpuData() const { return gpu_.get(); }
  // Takes the upload and frees the arrays it was made from.
  void SetGpuData(std::unique_ptr<MeshGpuData> data) const;

 private:
  // Mutable only so the upload can free them; their contents never change.
  mutable std::vector<MeshVertex> vertices_;
  mutable std::vector<uint32_t> indices_;
  mutable bool released_ = false;
  int triangleCount_ = 0;
  Vec3 boundsMin_{0};
  Vec3 boundsMax_{0};
  float radius_ = 0;
  mutable std::unique_ptr<MeshGpuData> gpu_;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace platform
