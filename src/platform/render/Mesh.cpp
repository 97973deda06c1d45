/*
 * Packs building-form vertices and indices into compact arrays, measures their bounds and unpacks
 * them on request. Attaching the GPU data frees the arrays, and their readers assert that this has
 * not happened yet. Triangle count, index count and bounds are stored apart and outlive the
 * arrays, while VertexCount() reads the array itself and drops to 0.
 */
#include "platform/render/Mesh.hpp"

#include <cassert>
#include <cstring>
#include <glm/gtc/packing.hpp>
#include <limits>

namespace platform {
namespace {

std::array<uint16_t, 4> HalfColor(Vec4 color) {
  const uint64_t bits = glm::packHalf4x16(color);
  std::array<uint16_t, 4> halves{};
  std::memcpy(halves.data(), &bits, sizeof bits);
  return halves;
}

Vec4 FloatColor(const std::array<uint16_t, 4>& halves) {
  uint64_t bits = 0;
  std::memcpy(&bits, halves.data(), sizeof bits);
  return glm::unpackHalf4x16(bits);
}

bool FitsShortIndices(size_t vertexCount) {
  // 65536 vertices still fit, since their highest index is 65535; one more needs 32 bits.
  return vertexCount <= size_t{std::numeric_limits<uint16_t>::max()} + 1;
}

}  // namespace

PackedVertex PackedVertex::Pack(const MeshVertex& vertex) {
  return PackedVertex{vertex.position, glm::packSnorm3x10_1x2(Vec4(vertex.normal, 0)),
                      HalfColor(vertex.color)};
}

Vec3 PackedVertex::UnpackNormal() const {
  const Vec3 n(glm::unpackSnorm3x10_1x2(normal));
  const float length = glm::length(n);
  // Rounding leaves the length slightly off 1, so it is restored here; a zero normal becomes
  // straight up instead of a division by zero.
  return length > 0 ? n / length : Vec3(0, 1, 0);
}

Vec4 PackedVertex::UnpackColor() const {
  return FloatColor(color);
}

MeshVertex PackedVertex::Unpack() const {
  return MeshVertex{position, UnpackNormal(), UnpackColor()};
}

Mesh::Mesh(std::span<const MeshVertex> vertices, std::span<const uint32_t> indices)
    : triangleCount_(static_cast<int>(indices.size() / 3)) {
  assert(indices.size() % 3 == 0 && "a mesh is made of whole triangles");
  vertices_.reserve(vertices.size());
  // The corners of a face share its normal and colour: pack those once a run.
  for (size_t i = 0; i < vertices.size(); ++i) {
    const MeshVertex& v = vertices[i];
    // Equality is exact and looks only at the vertex before. Four corners of a flat,
    // single-coloured quad in a row are packed once and copied three times.
    const bool likeLast = i > 0 && v.normal == vertices[i - 1].normal && v.color == vertices[i - 1].color;
    vertices_.push_back(likeLast ? PackedVertex{v.position, vertices_.back().normal, vertices_.back().color}
                                 : PackedVertex::Pack(v));
  }
  // The choice rests on the vertex count, not on the index values, so every index must be below
  // that count to survive the narrowing.
  if (FitsShortIndices(vertices.size()))
    shortIndices_.assign(indices.begin(), indices.end());
  else
    wideIndices_.assign(indices.begin(), indices.end());
  // With no vertices there is no front() to read; bounds and radius stay 0.
  if (vertices.empty()) return;
  boundsMin_ = boundsMax_ = vertices.front().position;
  for (const MeshVertex& v : vertices) {
    boundsMin_ = glm::min(boundsMin_, v.position);
    boundsMax_ = glm::max(boundsMax_, v.position);
  }
  // The sphere is centred on the box, so it holds every vertex but need not be the smallest.
  // Corners (0,0,0), (2,0,0) and (0,2,0) give centre (1,1,0) and radius about 1.41.
  const Vec3 center = boundsCenter();
  for (const MeshVertex& v : vertices) radius_ = std::max(radius_, glm::length(v.position - center));
}

void Mesh::AssertArrays() const {
  assert(!released_ && "a mesh's arrays are read before its upload frees them");
}

std::vector<MeshVertex> Mesh::vertices() const {
  std::vector<MeshVertex> out;
  out.reserve(VertexCount());
  for (const PackedVertex& v : packedVertices()) out.push_back(v.Unpack());
  return out;
}

std::vector<uint32_t> Mesh::indices() const {
  AssertArrays();
  // An empty wide array means the short one is in use; a mesh without indices gives an empty
  // result.
  if (!wideIndices_.empty()) return wideIndices_;
  return {shortIndices_.begin(), shortIndices_.end()};
}

uint32_t Mesh::Index(size_t i) const {
  AssertArrays();
  return wideIndices_.empty() ? shortIndices_[i] : wideIndices_[i];
}

std::span<const PackedVertex> Mesh::packedVertices() const {
  AssertArrays();
  return vertices_;
}

std::span<const uint16_t> Mesh::shortIndices() const {
  AssertArrays();
  return shortIndices_;
}

std::span<const uint32_t> Mesh::wideIndices() const {
  AssertArrays();
  return wideIndices_;
}

// Const because renderers share meshes through pointers to const; only the mutable members change.
void Mesh::SetGpuData(std::unique_ptr<MeshGpuData> data) const {
  gpu_ = std::move(data);
  // Swapping with a temporary gives the memory back, where clear() would keep the capacity.
  std::vector<PackedVertex>().swap(vertices_);
  std::vector<uint16_t>().swap(shortIndices_);
  std::vector<uint32_t>().swap(wideIndices_);
  released_ = true;
}

}  // namespace platform
