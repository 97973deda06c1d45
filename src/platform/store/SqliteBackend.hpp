#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/SaveStore.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// Keeps the store in one SQLite file. Each write is its own committed transaction in the
// write-ahead log, so a crash right after a write loses nothing.
class SqliteBackend final : public StoreBackend {
 public:
  // Why a file was not opened.
  enum class Refusal {
    kNone,
    kInUse,        // another program (a second copy of the game) holds the file
    kDamaged,      // SQLite calls it corrupt or no database, or it is not exactly the game's store
    kUnavailable,  // it cannot be read or written (permissions, I/O, a full disk)
  };
  struct Opened {
    std::unique_ptr<SqliteBackend> backend;  // empty when refused
    Refusal refusal = Refusal::kNone;
    std::string error;
  };

  // Opens or creates the file, holds it for this process alone and reads every value into `values`.
  static Opened Open(const std::filesystem::path& file, SaveStore::Map& values);
  ~SqliteBackend() override;

  bool Write(std::span<const StoreEntry> entries, std::string& error) override;

 private:
  SqliteBackend(sqlite3* db, sqlite3_stmt* upsert) : db_(db), upsert_(upsert) {}
  bool Step(const StoreEntry& entry, std::string& error);

  sqlite3* db_;
  sqlite3_stmt* upsert_;
};

}  // namespace platform
