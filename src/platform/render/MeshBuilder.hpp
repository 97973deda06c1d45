#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/render/Mesh.hpp"

namespace platform {

// Collects flat-shaded triangles (one normal per face, the low-poly look) and builds a Mesh.
// A triangle's front is where cross(b - a, c - a) points. Degenerate triangles are dropped.
class MeshBuilder {
 public:
  void AddTriangle(Vec3 a, Vec3 b, Vec3 c, Vec4 color);
  // a, b, c, d in order around the quad; shares its four corners when the quad is flat.
  void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec4 color);
  // A surface patch: `point(u, v)` on a grid of columns × rows over u, v in [0, 1]; the front is
  // where cross(dPoint/du, dPoint/dv) points.
  void AddGrid(int columns, int rows, const std::function<Vec3(float u, float v)>& point, Vec4 color);
  // Copies a mesh placed by `transform` (static batching: parts that never move become one mesh).
  void Append(const Mesh& mesh, const Mat4& transform);

  int VertexCount() const { return static_cast<int>(vertices_.size()); }
  MeshPtr Build() const;

 private:
  std::vector<MeshVertex> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace platform
