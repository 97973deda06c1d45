#include "platform/store/SqliteBackend.hpp"

#include <sqlite3.h>

namespace platform {
namespace {

enum Kind { kInt = 0, kFloat = 1, kString = 2 };

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS store ("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  kind INTEGER NOT NULL CHECK (kind IN (0, 1, 2)),"
    "  value NOT NULL) WITHOUT ROWID;";

bool Exec(sqlite3* db, const char* sql, std::string& error) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  error = message ? message : sqlite3_errmsg(db);
  sqlite3_free(message);
  return false;
}

bool ReadAll(sqlite3* db, SaveStore::Map& values, std::string& error) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM store", -1, &stmt, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db);
    return false;
  }
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                    static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
    switch (sqlite3_column_int(stmt, 1)) {
      case kInt:
        values[key] = static_cast<int32_t>(sqlite3_column_int(stmt, 2));
        break;
      case kFloat:
        values[key] = static_cast<float>(sqlite3_column_double(stmt, 2));
        break;
      default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
        values[key] = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 2)));
      }
    }
  }
  if (rc != SQLITE_DONE) error = sqlite3_errmsg(db);
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE;
}

// quick_check answers "ok" in one row when the file is healthy, and describes the damage otherwise.
bool QuickCheck(sqlite3* db, std::string& error) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db);
    return false;
  }
  bool healthy = false;
  if (sqlite3_step(stmt) == SQLITE_ROW) {
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    healthy = verdict && std::string_view(verdict) == "ok";
    if (!healthy) error = std::string("integrity check: ") + (verdict ? verdict : "no answer");
  } else {
    error = sqlite3_errmsg(db);
  }
  sqlite3_finalize(stmt);
  return healthy;
}

}  // namespace

std::unique_ptr<SqliteBackend> SqliteBackend::Open(const std::filesystem::path& file, SaveStore::Map& values,
                                                   std::string& error) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    error = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_busy_timeout(db, 2000);
  // WAL with synchronous=NORMAL: a commit is in the log before the call returns, so it survives
  // a crash of the game; the log is synced to disk at each checkpoint and on close.
  sqlite3_stmt* upsert = nullptr;
  // One game owns its save: exclusive locking keeps the WAL index in process memory and skips the
  // file locks every commit would otherwise take.
  const bool ok =
      Exec(db, "PRAGMA locking_mode=EXCLUSIVE;", error) && Exec(db, "PRAGMA journal_mode=WAL;", error) &&
      Exec(db, "PRAGMA synchronous=NORMAL;", error) && QuickCheck(db, error) && Exec(db, kSchema, error) &&
      ReadAll(db, values, error) &&
      sqlite3_prepare_v3(db,
                         "INSERT INTO store (key, kind, value) VALUES (?1, ?2, ?3) "
                         "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                         -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr) == SQLITE_OK;
  if (!ok) {
    if (error.empty()) error = sqlite3_errmsg(db);
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    values.clear();
    return nullptr;
  }
  return std::unique_ptr<SqliteBackend>(new SqliteBackend(db, upsert));
}

SqliteBackend::~SqliteBackend() {
  sqlite3_finalize(upsert_);
  sqlite3_close(db_);
}

void SqliteBackend::Write(std::string_view key, const StoreValue& value) {
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (const auto* i = std::get_if<int32_t>(&value)) {
    sqlite3_bind_int(upsert_, 2, kInt);
    sqlite3_bind_int(upsert_, 3, *i);
  } else if (const auto* f = std::get_if<float>(&value)) {
    sqlite3_bind_int(upsert_, 2, kFloat);
    sqlite3_bind_double(upsert_, 3, *f);
  } else {
    const auto& s = std::get<std::string>(value);
    sqlite3_bind_int(upsert_, 2, kString);
    sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
  }
  if (sqlite3_step(upsert_) != SQLITE_DONE && onError_) {
    onError_("could not save \"" + std::string(key) + "\": " + sqlite3_errmsg(db_));
  }
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
}

}  // namespace platform
