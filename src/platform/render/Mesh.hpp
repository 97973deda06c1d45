#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/Math.hpp"

namespace platform {

// A vertex as the scene builders make and read it.
struct MeshVertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec4 color{1};
};

// A vertex as a mesh keeps it and the GPU reads it: 24 bytes against MeshVertex's 40. The normal
// is four signed normalized numbers of 10, 10, 10 and 2 bits (GL_INT_2_10_10_10_REV, turned by
// well under a degree) and the colour four half floats (within 1/2048 of itself; some models
// brighten past 1); an 8-bit screen shows neither rounding.
struct PackedVertex {
  Vec3 position{0};
  uint32_t normal = 0;
  std::array<uint16_t, 4> color{};

  static PackedVertex Pack(const MeshVertex& vertex);
  MeshVertex Unpack() const;
  Vec3 UnpackNormal() const;  // of length 1
  Vec4 UnpackColor() const;
};
static_assert(sizeof(PackedVertex) == 24, "PackedVertex: tightly packed for the vertex buffer");

// What the renderer attaches to a mesh once it is on the GPU; freed with the mesh.
class MeshGpuData {
 public:
  virtual ~MeshGpuData() = default;
};

// An indexed triangle mesh: positions, normals and vertex colours, counter-clockwise triangles
// seen from outside (the world is Y-up). Immutable once built; share it between renderers with a
// shared_ptr so they draw as one instanced batch. Its arrays are kept packed (PackedVertex, 16-bit
// indices where the vertices fit) in the form the GPU takes, so an area not entered yet costs a
// little over half of what its building form would. They are read while the scene is built
// (merging, recolouring) and freed once the mesh is on the GPU, which holds the only copy from then
// on; reading them after that is a programming error.
class Mesh {
 public:
  Mesh(std::span<const MeshVertex> vertices, std::span<const uint32_t> indices);

  // Copies in the building form.
  std::vector<MeshVertex> vertices() const;
  std::vector<uint32_t> indices() const;
  size_t VertexCount() const { return vertices_.size(); }
  size_t IndexCount() const { return static_cast<size_t>(triangleCount_) * 3; }
  MeshVertex Vertex(size_t i) const { return packedVertices()[i].Unpack(); }
  uint32_t Index(size_t i) const;

  // The stored arrays, as uploaded. Exactly one of the index arrays is filled (for a mesh with
  // triangles): the 16-bit one unless a vertex lies beyond its reach.
  std::span<const PackedVertex> packedVertices() const;
  std::span<const uint16_t> shortIndices() const;
  std::span<const uint32_t> wideIndices() const;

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
  void AssertArrays() const;

  // Mutable only so the upload can free them; their contents never change.
  mutable std::vector<PackedVertex> vertices_;
  mutable std::vector<uint16_t> shortIndices_;
  mutable std::vector<uint32_t> wideIndices_;
  mutable bool released_ = false;
  int triangleCount_ = 0;
  Vec3 boundsMin_{0};
  Vec3 boundsMax_{0};
  float radius_ = 0;
  mutable std::unique_ptr<MeshGpuData> gpu_;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace platform
