#include "platform/render/Mesh.hpp"

#include <cassert>

namespace platform {

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices)
    : vertices_(std::move(vertices)),
      indices_(std::move(indices)),
      triangleCount_(static_cast<int>(indices_.size() / 3)) {
  assert(indices_.size() % 3 == 0 && "a mesh is made of whole triangles");
  if (vertices_.empty()) return;
  boundsMin_ = boundsMax_ = vertices_.front().position;
  for (const MeshVertex& v : vertices_) {
    boundsMin_ = glm::min(boundsMin_, v.position);
    boundsMax_ = glm::max(boundsMax_, v.position);
  }
  const Vec3 center = boundsCenter();
  for (const MeshVertex& v : vertices_) radius_ = std::max(radius_, glm::length(v.position - center));
}

const std::vector<MeshVertex>& Mesh::vertices() const {
  assert(!released_ && "a mesh's vertices are read before its upload frees them");
  return vertices_;
}

const std::vector<uint32_t>& Mesh::indices() const {
  assert(!released_ && "a mesh's indices are read before its upload frees them");
  return indices_;
}

void Mesh::SetGpuData(std::unique_ptr<MeshGpuData> data) const {
  gpu_ = std::move(data);
  std::vector<MeshVertex>().swap(vertices_);
  std::vector<uint32_t>().swap(indices_);
  released_ = true;
}

}  // namespace platform
