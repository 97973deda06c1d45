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

// A component's own method as a plain record: the object, and a function that reads the method
// pointer back out of the key and calls it. Unlike a closure it never needs the heap.
struct MemberCall {
  void (*run)(void* target, const InvokeKey& method) = nullptr;
  void* target = nullptr;

  template <class T>
  static MemberCall Of(T* target) {
    return MemberCall{&Run<T>, target};
  }

 private:
  template <class T>
  static void Run(void* target, const InvokeKey& key) {
    void (T::*method)();
    std::memcpy(&method, key.bytes.data(), sizeof(method));
    (static_cast<T*>(target)->*method)();
  }
};

// Delayed calls in game time. Equal times fire in scheduling order. A call whose owner has been
// removed is dropped; a call scheduled while others fire waits for the next frame. The entries'
// storage is kept between calls, so scheduling a member call allocates nothing once it has grown.
class Scheduler {
 public:
  struct Owner {
    std::weak_ptr<const void> life;
    const void* id = nullptr;
  };

  void Schedule(double due, Owner owner, InvokeKey key, std::function<void()> call);
  // Calls the method named by `key` on `call.target`.
  void Schedule(double due, Owner owner, InvokeKey key, MemberCall call);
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
    MemberCall member;
    std::function<void()> call;  // empty for member calls
    void Run() const { member.run ? member.run(member.target, key) : call(); }
  };
  static bool Later(const Entry& a, const Entry& b);
  static bool Matches(const Entry& e, const void* ownerId, const InvokeKey* key);
  void Push(Entry entry);

  std::vector<Entry> heap_;
  uint64_t nextSeq_ = 0;
};

}  // namespace platform
