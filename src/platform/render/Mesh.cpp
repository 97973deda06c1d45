#include "platform/render/Mesh.hpp"

#include <cassert>

namespace platform {

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {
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

}  // namespace platform
