/*
 * Keeps typed values in memory and passes changes on to an optional backend. The typed setters go
 * through Put, which updates values_ first and then either commits at once or, while a Group is
 * open, only notes the keys for EndGroup. Both ways fill batch_ and end in Commit, which sends it
 * and tracks the keys the backend refused. Getters read values_ alone, so a failed write does not
 * change what they return.
 */
#include "platform/core/SaveStore.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.hpp"

namespace platform {

SaveStore::SaveStore(std::unique_ptr<StoreBackend> backend, Map initial)
    : backend_(std::move(backend)), values_(std::move(initial)) {}

SaveStore::~SaveStore() = default;

template <class T>
const T* SaveStore::Find(std::string_view key) const {
  // An absent key and a key of another kind both give null, since get_if checks the held type; the
  // getters turn either into the default.
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

void SaveStore::Put(std::span<const Write> writes) {
  for (const Write& w : writes) {
    auto it = values_.find(w.key);
    if (it == values_.end())
      values_.emplace(std::string(w.key), w.value);
    else
      it->second = w.value;
    if (auto reported = reportedDamage_.find(w.key); reported != reportedDamage_.end())
      reportedDamage_.erase(reported);
  }
  if (!backend_) return;
  if (groupDepth_ > 0) {
    // Only the key is kept: EndGroup reads the value when the group closes, so setting one key to
    // 1, 2 and 3 sends a single entry holding 3.
    for (const Write& w : writes)
      if (grouped_.find(w.key) == grouped_.end()) grouped_.emplace(w.key);
    return;
  }
  Persist(writes);
}

void SaveStore::Persist(std::span<const Write> writes) {
  batch_.clear();
  // Entries point at the values in the map, not at those in writes, so a key listed twice sends
  // its final value both times.
  for (const Write& w : writes) batch_.push_back({w.key, &values_.find(w.key)->second});
  Commit(batch_.size());
}

void SaveStore::EndGroup() {
  if (--groupDepth_ > 0 || grouped_.empty()) return;
  batch_.clear();
  for (const std::string& key : grouped_) batch_.push_back({key, &values_.find(key)->second});
  Commit(batch_.size());
  // The keys in batch_ are views of these strings, so they must outlive the commit.
  grouped_.clear();
}

// The keys a failed write left behind go with this one, so one accepted commit brings the file up
// to date with memory.
void SaveStore::Commit(size_t own) {
  const auto ownKeys = std::span(batch_).first(own);
  for (const std::string& key : unsaved_)
    if (std::none_of(ownKeys.begin(), ownKeys.end(), [&](const StoreEntry& e) { return e.key == key; }))
      batch_.push_back({key, &values_.find(key)->second});
  std::string error;
  if (!backend_->Write(batch_, error)) {
    NoteFailure(own, error);
    return;
  }
  if (failing_ && log_) log_->Error("saving works again: every change is on disk");
  unsaved_.clear();
  failing_ = false;
}

void SaveStore::NoteFailure(size_t own, const std::string& error) {
  // Entries from own onward came out of unsaved_ and are still in it, because a refused write
  // leaves that set alone.
  for (size_t i = 0; i < own; ++i)
    if (unsaved_.find(batch_[i].key) == unsaved_.end()) unsaved_.emplace(batch_[i].key);
  // One line when saving stops working, not one per hit while the disk stays full.
  if (!failing_ && log_)
    log_->Error("could not save \"" + std::string(batch_.front().key) + "\" (" + error +
                "); progress is kept in memory and saving is tried again with every change");
  failing_ = true;
}

void SaveStore::MarkUnsaved() {
  // With no backend, Put returns before Commit, so later writes do not clear the flag.
  failing_ = true;
}

bool SaveStore::TakeFailureNotice() {
  if (!failing_ || noticeTaken_) return false;
  // Never reset, so a second failure after a recovery gives no new notice.
  noticeTaken_ = true;
  return true;
}

bool SaveStore::FirstReportOfDamage(std::string_view key) const {
  if (reportedDamage_.find(key) != reportedDamage_.end()) return false;
  reportedDamage_.emplace(key);
  return true;
}

int SaveStore::GetInt(std::string_view key, int defaultValue) const {
  const int32_t* v = Find<int32_t>(key);
  return v ? *v : defaultValue;
}

void SaveStore::SetInt(std::string_view key, int value) {
  const Write w{key, int32_t{value}};
  Put({&w, 1});
}

float SaveStore::GetFloat(std::string_view key, float defaultValue) const {
  const float* v = Find<float>(key);
  return v ? *v : defaultValue;
}

// SQLite keeps no NaN (it would become NULL, and no later write could succeed), and no reader wants one.
void SaveStore::SetFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    if (log_) log_->Error("not saving \"" + std::string(key) + "\": NaN is no value");
    return;
  }
  const Write w{key, value};
  Put({&w, 1});
}

std::string SaveStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* v = Find<std::string>(key);
  return v ? *v : std::string(defaultValue);
}

void SaveStore::SetString(std::string_view key, std::string_view value) {
  const Write w{key, std::string(value)};
  Put({&w, 1});
}

void SaveStore::SetMany(std::initializer_list<Write> writes) {
  if (writes.size() > 0) Put({writes.begin(), writes.size()});
}

}  // namespace platform
