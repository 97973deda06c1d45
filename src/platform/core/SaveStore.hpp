#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

namespace platform {

class Log;

using StoreValue = std::variant<int32_t, float, std::string>;

// One value of a write: the key and what it now holds.
struct StoreEntry {
  std::string_view key;
  const StoreValue* value;
};

// Where a store keeps its values between runs.
class StoreBackend {
 public:
  virtual ~StoreBackend() = default;
  // Makes every entry durable together before it returns: all of them or none. On failure the
  // answer is false with the reason in `error`, and nothing of this write is kept.
  virtual bool Write(std::span<const StoreEntry> entries, std::string& error) = 0;
};

// The per-install key-value store. Reads are served from memory; every write goes to the backend
// at once. A key holds one kind: reading it as another kind yields the reader's default.
//
// A write the backend refuses (a full disk) stays in memory and is tried again with every later
// write, so memory and disk agree again as soon as the backend accepts writes.
class SaveStore {
 public:
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  using Map = std::unordered_map<std::string, StoreValue, KeyHash, std::equal_to<>>;
  struct Write {
    std::string_view key;
    StoreValue value;
  };

  // An in-memory store (tests, or when there is no save file to write).
  SaveStore() = default;
  SaveStore(std::unique_ptr<StoreBackend> backend, Map initial);
  ~SaveStore();

  int GetInt(std::string_view key, int defaultValue = 0) const;
  void SetInt(std::string_view key, int value);
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  void SetFloat(std::string_view key, float value);
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetString(std::string_view key, std::string_view value);
  // Writes a group in one commit: after a crash either all of them are stored or none.
  void SetMany(std::initializer_list<Write> writes);

  // Gathers every write made while it lives (by anyone: a window and the hero it pays through)
  // into one commit when it ends. Reads see each write at once. Groups nest: the outermost commits.
  class Group {
   public:
    explicit Group(SaveStore& store) : store_(store) { ++store_.groupDepth_; }
    ~Group() { store_.EndGroup(); }
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;

   private:
    SaveStore& store_;
  };

  bool HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }
  const Map& Values() const { return values_; }
  bool IsPersistent() const { return backend_ != nullptr; }

  // Where write failures and damaged values are reported; none until set.
  void ReportTo(Log& log) { log_ = &log; }
  Log* Reporter() const { return log_; }
  // Progress is not reaching the disk: the last write failed, or there is no save file at all.
  bool SavingFailed() const { return failing_; }
  // True once per run, the first time saving failed: whoever tells the player takes it.
  bool TakeFailureNotice();
  // Marks an in-memory store that stands in for a save file that could not be opened.
  void MarkUnsaved();
  // True the first time a value of `key` is reported as damaged; later reads stay quiet until the
  // key is written again.
  bool FirstReportOfDamage(std::string_view key) const;

 private:
  template <class T>
  const T* Find(std::string_view key) const;
  void Put(std::span<const Write> writes);
  void Persist(std::span<const Write> writes);
  void EndGroup();
  // Sends batch_, whose first `own` entries are this commit's, with what earlier failures left.
  void Commit(size_t own);
  void NoteFailure(size_t own, const std::string& error);

  std::unique_ptr<StoreBackend> backend_;
  Map values_;
  Log* log_ = nullptr;
  bool failing_ = false;
  bool noticeTaken_ = false;
  // Keys whose last write did not reach the backend.
  std::unordered_set<std::string, KeyHash, std::equal_to<>> unsaved_;
  std::vector<StoreEntry> batch_;  // reused by every write
  int groupDepth_ = 0;
  // Keys written in the open group, committed when it ends.
  std::unordered_set<std::string, KeyHash, std::equal_to<>> grouped_;
  mutable std::unordered_set<std::string, KeyHash, std::equal_to<>> reportedDamage_;
};

}  // namespace platform
