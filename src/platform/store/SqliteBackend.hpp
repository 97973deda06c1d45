#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/SaveStore.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// Keeps the store in one SQLite file. Each write is its own committed transaction in the
// write-ahead log, so a crash right after a write loses nothing.
class SqliteBackend final : public StoreBackend {
 public:
  // Opens or creates the file and reads every value. Returns nothing, with the reason in `error`,
  // when the file cannot be opened or is not a healthy store.
  static std::unique_ptr<SqliteBackend> Open(const std::filesystem::path& file, SaveStore::Map& values,
                                             std::string& error);
  ~SqliteBackend() override;

  void Write(std::string_view key, const StoreValue& value) override;
  // A write that fails (disk full, file removed) is reported here instead of being lost silently.
  void SetErrorReporter(std::function<void(const std::string&)> report) { onError_ = std::move(report); }

 private:
  SqliteBackend(sqlite3* db, sqlite3_stmt* upsert) : db_(db), upsert_(upsert) {}

  sqlite3* db_;
  sqlite3_stmt* upsert_;
  std::function<void(const std::string&)> onError_;
};

}  // namespace platform
