#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace platform {

using StoreValue = std::variant<int32_t, float, std::string>;

// Where a store keeps its values between runs. Write must make the value durable before it returns.
class StoreBackend {
 public:
  virtual ~StoreBackend() = default;
  virtual void Write(std::string_view key, const StoreValue& value) = 0;
};

// The per-install key-value store. Reads are served from memory; every write goes to the backend
// at once. A key holds one kind: reading it as another kind yields the reader's default.
class SaveStore {
 public:
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  using Map = std::unordered_map<std::string, StoreValue, KeyHash, std::equal_to<>>;

  // An in-memory store (tests, or when the save folder cannot be written).
  SaveStore() = default;
  SaveStore(std::unique_ptr<StoreBackend> backend, Map initial);

  int GetInt(std::string_view key, int defaultValue = 0) const;
  void SetInt(std::string_view key, int value);
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  void SetFloat(std::string_view key, float value);
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }
  const Map& Values() const { return values_; }
  bool IsPersistent() const { return backend_ != nullptr; }

 private:
  template <class T>
  const T* Find(std::string_view key) const;
  void Put(std::string_view key, StoreValue value);

  std::unique_ptr<StoreBackend> backend_;
  Map values_;
};

}  // namespace platform
