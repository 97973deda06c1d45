#include "platform/render/BatchOrder.hpp"

#include <algorithm>

namespace platform {

void BatchOrder::Clear() {
  items_.clear();
  runs_.clear();
}

void BatchOrder::Add(const Mesh* mesh, const MeshRenderer* renderer, float reach) {
  items_.push_back(Item{mesh, renderer, reach});
}

void BatchOrder::Sort() {
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    return a.mesh != b.mesh ? a.mesh < b.mesh : a.reach < b.reach;
  });
  runs_.clear();
  for (size_t i = 0; i < items_.size();) {
    size_t end = i + 1;
    while (end < items_.size() && items_[end].mesh == items_[i].mesh) ++end;
    runs_.push_back(Run{i, static_cast<int>(end - i)});
    i = end;
  }
  // Each run's first item is its nearest.
  std::sort(runs_.begin(), runs_.end(),
            [this](const Run& a, const Run& b) { return items_[a.first].reach < items_[b.first].reach; });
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
