#include "platform/core/SaveStore.hpp"

namespace platform {

SaveStore::SaveStore(std::unique_ptr<StoreBackend> backend, Map initial)
    : backend_(std::move(backend)), values_(std::move(initial)) {}

template <class T>
const T* SaveStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

void SaveStore::Put(std::string_view key, StoreValue value) {
  if (backend_) backend_->Write(key, value);
  auto it = values_.find(key);
  if (it == values_.end())
    values_.emplace(std::string(key), std::move(value));
  else
    it->second = std::move(value);
}

int SaveStore::GetInt(std::string_view key, int defaultValue) const {
  const int32_t* v = Find<int32_t>(key);
  return v ? *v : defaultValue;
}

void SaveStore::SetInt(std::string_view key, int value) {
  Put(key, int32_t{value});
}

float SaveStore::GetFloat(std::string_view key, float defaultValue) const {
  const float* v = Find<float>(key);
  return v ? *v : defaultValue;
}

void SaveStore::SetFloat(std::string_view key, float value) {
  Put(key, value);
}

std::string SaveStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* v = Find<std::string>(key);
  return v ? *v : std::string(defaultValue);
}

void SaveStore::SetString(std::string_view key, std::string_view value) {
  Put(key, std::string(value));
}

}  // namespace platform
