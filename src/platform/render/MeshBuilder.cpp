/*
 * Collects triangles, quads, sampled surface patches and whole meshes into one vertex list and one
 * index list, from which Build makes a Mesh. A grid breaks down into quads, and a quad that is
 * bent or has a degenerate half breaks down into triangles, so AddTriangle is where degenerate
 * faces are finally dropped. Append bypasses that filter and takes over the source triangles as
 * they are. Every adding method reads the vertex count on entry and offsets its indices by it, so
 * calls can be mixed in any order.
 */
#include "platform/render/MeshBuilder.hpp"

namespace platform {
namespace {

constexpr float kMinArea2 = 1e-12f;  // squared doubled area below which a triangle is dropped
constexpr float kFlatQuad = 1e-4f;   // cosine slack for treating a quad as planar

Vec3 FaceNormal(Vec3 a, Vec3 b, Vec3 c, bool& degenerate) {
  // The cross product is as long as twice the triangle's area. Legs of 0.0005 at a right angle
  // give 2.5e-7, squared 6.25e-14, which is under kMinArea2.
  const Vec3 n = glm::cross(b - a, c - a);
  const float length2 = glm::dot(n, n);
  degenerate = length2 < kMinArea2;
  // Dividing by a length near zero would put NaN or infinity into the normal. The up vector only
  // fills the return value; both callers test the flag before they use a normal.
  return degenerate ? Vec3(0, 1, 0) : n / std::sqrt(length2);
}

}  // namespace

void MeshBuilder::AddTriangle(Vec3 a, Vec3 b, Vec3 c, Vec4 color) {
  bool degenerate = false;
  const Vec3 n = FaceNormal(a, b, c, degenerate);
  if (degenerate) return;
  const auto base = static_cast<uint32_t>(vertices_.size());
  for (Vec3 p : {a, b, c}) vertices_.push_back(MeshVertex{p, n, color});
  for (uint32_t i = 0; i < 3; ++i) indices_.push_back(base + i);
}

void MeshBuilder::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec4 color) {
  bool degenerate1 = false;
  bool degenerate2 = false;
  const Vec3 n1 = FaceNormal(a, b, c, degenerate1);
  const Vec3 n2 = FaceNormal(a, c, d, degenerate2);
  // A cosine of 0.9999 allows about 0.8 degrees between the halves. A quad with two equal
  // neighbouring corners also lands here: AddTriangle drops its empty half and keeps the other.
  if (degenerate1 || degenerate2 || glm::dot(n1, n2) < 1 - kFlatQuad) {
    AddTriangle(a, b, c, color);
    AddTriangle(a, c, d, color);
    return;
  }
  const auto base = static_cast<uint32_t>(vertices_.size());
  for (Vec3 p : {a, b, c, d}) vertices_.push_back(MeshVertex{p, n1, color});
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
}

void MeshBuilder::AddGrid(int columns, int rows, const std::function<Vec3(float, float)>& point, Vec4 color) {
  for (int row = 0; row < rows; ++row) {
    // Both edges come from whole row numbers, so the end of one row and the start of the next are
    // the same float and no crack opens. With zero rows the loop body, and so the division, is
    // never reached.
    const float v0 = static_cast<float>(row) / static_cast<float>(rows);
    const float v1 = static_cast<float>(row + 1) / static_cast<float>(rows);
    for (int column = 0; column < columns; ++column) {
      const float u0 = static_cast<float>(column) / static_cast<float>(columns);
      const float u1 = static_cast<float>(column + 1) / static_cast<float>(columns);
      // An inner grid point is evaluated once for each of the four cells around it, so `point` has
      // to return the same result for the same arguments.
      AddQuad(point(u0, v0), point(u1, v0), point(u1, v1), point(u0, v1), color);
    }
  }
}

void MeshBuilder::Append(const Mesh& mesh, const Mat4& transform) {
  const auto base = static_cast<uint32_t>(vertices_.size());
  // The inverse transpose keeps normals perpendicular under uneven scale: scaling x by 2 turns (1,
  // 1, 0) into (0.5, 1, 0), still at right angles to the stretched surface direction (2, -1, 0).
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  // The corners of a face share its normal and colour: turn and unpack those once a run.
  const PackedVertex* last = nullptr;
  Vec3 normal(0);
  Vec4 color(0);
  for (const PackedVertex& packed : mesh.packedVertices()) {
    if (!last || packed.normal != last->normal) normal = glm::normalize(normalMatrix * packed.UnpackNormal());
    if (!last || packed.color != last->color) color = packed.UnpackColor();
    vertices_.push_back(MeshVertex{Vec3(transform * Vec4(packed.position, 1)), normal, color});
    last = &packed;
  }
  for (size_t i = 0; i < mesh.IndexCount(); ++i) indices_.push_back(base + mesh.Index(i));
}

MeshPtr MeshBuilder::Build() const {
  return std::make_shared<const Mesh>(vertices_, indices_);
}

}  // namespace platform
