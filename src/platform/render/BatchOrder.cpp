/*
 * Collects a frame's draws, then sorts them into runs that share a mesh and shadow lookup. The
 * runs describe the items only after Sort, so Add calls must come before it.
 */
#include "platform/render/BatchOrder.hpp"

#include <algorithm>

namespace platform {

void BatchOrder::Clear() {
  items_.clear();
  runs_.clear();
}

void BatchOrder::Add(const Mesh* mesh, const MeshRenderer* renderer, float reach, bool shadowed) {
  items_.push_back(Item{mesh, renderer, reach, shadowed});
}

void BatchOrder::Sort() {
  const auto sameRun = [](const Item& a, const Item& b) {
    return a.mesh == b.mesh && a.shadowed == b.shadowed;
  };
  // Mesh addresses serve only to bring equal meshes together; reach orders the items within a run.
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.mesh != b.mesh) return a.mesh < b.mesh;
    return a.shadowed != b.shadowed ? a.shadowed : a.reach < b.reach;
  });
  runs_.clear();
  for (size_t i = 0; i < items_.size();) {
    size_t end = i + 1;
    while (end < items_.size() && sameRun(items_[end], items_[i])) ++end;
    runs_.push_back(Run{i, static_cast<int>(end - i), items_[i].shadowed});
    i = end;
  }
  // Each run's first item is its nearest.
  std::sort(runs_.begin(), runs_.end(),
            [this](const Run& a, const Run& b) { return items_[a.first].reach < items_[b.first].reach; });
  // Mesh A reaching 2 and 9 and mesh B reaching 5 end up as 2, 9, 5. Moving the items changes
  // where each run starts, so `first` is rewritten.
  sorted_.clear();
  for (Run& run : runs_) {
    const size_t first = sorted_.size();
    sorted_.insert(sorted_.end(), items_.begin() + static_cast<std::ptrdiff_t>(run.first),
                   items_.begin() + static_cast<std::ptrdiff_t>(run.first) + run.count);
    run.first = first;
  }
  items_.swap(sorted_);
}

}  // namespace platform
