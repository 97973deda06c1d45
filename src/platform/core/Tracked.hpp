#pragma once
#include <memory>

namespace platform {

// Base of everything a checked handle can point at. The owner expires the token when the object
// is removed; every Ref made from it then reads as empty instead of dangling.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() = default;

  std::weak_ptr<const void> LifeToken() const { return life_; }
  bool IsExpired() const { return life_ == nullptr; }

 protected:
  void Expire() { life_.reset(); }

 private:
  std::shared_ptr<const void> life_ = std::make_shared<char>(0);
};

// A non-owning checked handle: Get() is null once the target has been removed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : ptr_(target) {  // NOLINT: implicit on purpose, like a pointer
    if (target) token_ = target->LifeToken();
  }
  T* Get() const { return token_.expired() ? nullptr : ptr_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  void Reset() { *this = Ref(); }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<const void> token_;
};

}  // namespace platform
