#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// Identifies a delayed-call target method so it can be cancelled or asked about.
struct InvokeKey {
  std::array<unsigned char, 16> bytes{};
  bool operator==(const InvokeKey&) const = default;

  template <class T>
  static InvokeKey Of(void (T::*method)()) {
    static_assert(sizeof(method) <= sizeof(InvokeKey::bytes));
    InvokeKey key;
    std::memcpy(key.bytes.data(), &method, sizeof(method));
    return key;
  }
};

// Delayed calls in game time. Equal times fire in scheduling order. A call whose owner has been
// removed is dropped; a call scheduled while others fire waits for the next frame.
class Scheduler {
 public:
  struct Owner {
    std::weak_ptr<const void> life;
    const void* id = nullptr;
  };

  void Schedule(double due, Owner owner, InvokeKey key, std::function<void()> call);
  // Cancels the owner's calls of one method, or all of them when key is null.
  void Cancel(const void* ownerId, const InvokeKey* key);
  bool IsScheduled(const void* ownerId, const InvokeKey* key) const;
  void RunDue(double now);
  void Clear() { heap_.clear(); }
  size_t Pending() const { return heap_.size(); }

 private:
  struct Entry {
    double due;
    uint64_t seq;
    Owner owner;
    InvokeKey key;
    std::function<void()> call;
  };
  static bool Later(const Entry& a, const Entry& b);
  static bool Matches(const Entry& e, const void* ownerId, const InvokeKey* key);

  std::vector<Entry> heap_;
  uint64_t nextSeq_ = 0;
};

}  // namespace platform
