#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Tracked.hpp"

namespace platform {

// A list of listeners called in the order they were added, like a button's click or a window's
// shown event. Listeners may be added and removed at run time, also from inside a call; a listener
// bound to an owner is skipped once that owner has been removed.
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for RemoveListener.
  int AddListener(Listener listener) { return Add(std::weak_ptr<const void>(), false, std::move(listener)); }
  int AddListener(const Tracked& owner, Listener listener) {
    return Add(owner.LifeToken(), true, std::move(listener));
  }
  void RemoveListener(int id) {
    for (auto& slot : slots_)
      if (slot.id == id) slot.listener = nullptr;
  }
  void RemoveAllListeners() {
    for (auto& slot : slots_) slot.listener = nullptr;
  }
  // Replaces every listener by this one.
  int SetListener(Listener listener) {
    RemoveAllListeners();
    return AddListener(std::move(listener));
  }
  int ListenerCount() const {
    int count = 0;
    for (const auto& slot : slots_) count += slot.listener && !slot.Orphaned() ? 1 : 0;
    return count;
  }

  void Invoke(Args... args) {
    ++depth_;
    // Indexing, not iterators: a listener may add listeners while we run.
    for (size_t i = 0; i < slots_.size(); ++i) {
      if (!slots_[i].listener || slots_[i].Orphaned()) continue;
      Listener call = slots_[i].listener;
      call(args...);
    }
    if (--depth_ == 0) Compact();
  }

 private:
  struct Slot {
    int id;
    bool owned;
    std::weak_ptr<const void> owner;
    Listener listener;
    bool Orphaned() const { return owned && owner.expired(); }
  };
  int Add(std::weak_ptr<const void> owner, bool owned, Listener listener) {
    if (depth_ == 0) Compact();
    slots_.push_back(Slot{nextId_, owned, std::move(owner), std::move(listener)});
    return nextId_++;
  }
  void Compact() {
    std::erase_if(slots_, [](const Slot& s) { return !s.listener || s.Orphaned(); });
  }

  std::vector<Slot> slots_;
  int nextId_ = 1;
  int depth_ = 0;
};

}  // namespace platform
