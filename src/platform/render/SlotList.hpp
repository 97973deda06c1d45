#pragma once
#include <cassert>
#include <cstddef>
#include <vector>

namespace platform {

// An unordered list of registered items with O(1) removal. Each item keeps its own slot index,
// reachable as `item->registrySlot` (a public int initialised to -1).
template <class T>
class SlotList {
 public:
  void Add(T* item) {
    assert(item->registrySlot < 0 && "registered twice");
    item->registrySlot = static_cast<int>(items_.size());
    items_.push_back(item);
  }
  void Remove(T* item) {
    if (item->registrySlot < 0) return;
    T* last = items_.back();
    items_[static_cast<std::size_t>(item->registrySlot)] = last;
    last->registrySlot = item->registrySlot;
    items_.pop_back();
    item->registrySlot = -1;
  }
  const std::vector<T*>& items() const { return items_; }

 private:
  std::vector<T*> items_;
};

}  // namespace platform
