/*
 * Visits the scene's mesh renderers once and points those with equal meshes at the first such mesh
 * found. The counts and bounds of a mesh select a short list of candidates, and a byte comparison
 * of the arrays then decides.
 */
#include "platform/render/MeshSharing.hpp"

#include <algorithm>
#include <cstring>
#include <map>
#include <span>
#include <tuple>
#include <vector>

#include "platform/core/Scene.hpp"
#include "platform/render/MeshRenderer.hpp"

namespace platform {
namespace {

// What two identical meshes have in common, cheap to compare; the arrays settle it.
using Outline = std::tuple<size_t, size_t, float, float, float, float, float, float>;

Outline OutlineOf(const Mesh& mesh) {
  const Vec3 lo = mesh.boundsMin(), hi = mesh.boundsMax();
  return {mesh.VertexCount(), mesh.IndexCount(), lo.x, lo.y, lo.z, hi.x, hi.y, hi.z};
}

template <class T>
bool SameBytes(std::span<const T> a, std::span<const T> b) {
  // The sizes must match before memcmp may read that many bytes from both. Empty spans count as
  // equal without a call, since their data pointers may be null.
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

bool SameArrays(const Mesh& a, const Mesh& b) {
  return SameBytes(a.packedVertices(), b.packedVertices()) && SameBytes(a.shortIndices(), b.shortIndices()) &&
         SameBytes(a.wideIndices(), b.wideIndices());
}

}  // namespace

int ShareIdenticalMeshes(Scene& scene) {
  std::vector<MeshRenderer*> renderers;
  scene.FindComponents(renderers, true);
  std::map<Outline, std::vector<MeshPtr>> kept;
  int shared = 0;
  for (MeshRenderer* renderer : renderers) {
    // The comparison needs the arrays, so a mesh that no longer has them is left alone.
    if (!renderer->mesh || !renderer->mesh->HasArrays()) continue;
    std::vector<MeshPtr>& alike = kept[OutlineOf(*renderer->mesh)];
    const auto same = std::find_if(alike.begin(), alike.end(),
                                   [&](const MeshPtr& m) { return SameArrays(*m, *renderer->mesh); });
    if (same == alike.end()) {
      alike.push_back(renderer->mesh);
    } else if (*same != renderer->mesh) {
      // Renderers that already hold the kept mesh are not counted. Three renderers with separate
      // equal copies return 2: the first copy is kept and the other two are replaced.
      renderer->mesh = *same;
      ++shared;
    }
  }
  return shared;
}

}  // namespace platform
