#include "platform/store/SqliteBackend.hpp"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <limits>

#ifdef __EMSCRIPTEN__
extern "C" void valdrune_persist_save();
#endif

namespace platform {
namespace {

enum Kind { kInt = 0, kFloat = 1, kString = 2 };

// The store's one table, exactly as SQLite keeps its text in the schema.
constexpr std::string_view kTable =
    "CREATE TABLE store ("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  kind INTEGER NOT NULL CHECK (kind IN (0, 1, 2)),"
    "  value NOT NULL) WITHOUT ROWID";
// Marks a file as the game's save ("VALD"); files of older builds carry 0.
constexpr int kApplicationId = 0x56414C44;

using Refusal = SqliteBackend::Refusal;

Refusal RefusalOf(int rc) {
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Refusal::kInUse;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return Refusal::kDamaged;
    default:
      return Refusal::kUnavailable;
  }
}

// One statement of the opening checks; the first failure is the verdict.
class Opening {
 public:
  explicit Opening(sqlite3* db) : db_(db) {}

  bool Exec(const std::string& sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) Fail(RefusalOf(rc), message ? message : sqlite3_errmsg(db_));
    sqlite3_free(message);
    return rc == SQLITE_OK;
  }

  // Runs a query, handing each row to `row`, which answers false (after Fail) to stop.
  template <class Row>
  bool Query(const char* sql, Row row) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return Fail(RefusalOf(rc), sqlite3_errmsg(db_));
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
      if (!row(stmt)) break;
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail(RefusalOf(rc), sqlite3_errmsg(db_));
    sqlite3_finalize(stmt);
    return refusal == Refusal::kNone;
  }

  bool Fail(Refusal why, std::string message) {
    if (refusal == Refusal::kNone) {
      refusal = why;
      error = std::move(message);
    }
    return false;
  }

  Refusal refusal = Refusal::kNone;
  std::string error;

 private:
  sqlite3* db_;
};

bool Exec(sqlite3* db, const char* sql, std::string& error) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  error = sqlite3_errmsg(db);
  return false;
}

std::string_view TextOf(sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  return {text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, column))};
}

// integrity_check answers "ok" in one row when the file is healthy and describes the damage otherwise.
bool CheckIntegrity(Opening& open) {
  return open.Query("PRAGMA integrity_check", [&](sqlite3_stmt* stmt) {
    if (TextOf(stmt, 0) == "ok") return true;
    return open.Fail(Refusal::kDamaged, "integrity check: " + std::string(TextOf(stmt, 0)));
  });
}

// A file is the game's own when it holds exactly the store table (or nothing yet) and carries no
// other program's mark; anything else is some other program's database.
bool CheckSchema(Opening& open, bool& empty) {
  int objects = 0;
  bool ours = true;
  const bool read = open.Query("SELECT type, name, sql FROM sqlite_schema", [&](sqlite3_stmt* stmt) {
    ++objects;
    ours = ours && TextOf(stmt, 0) == "table" && TextOf(stmt, 1) == "store" && TextOf(stmt, 2) == kTable;
    return true;
  });
  int applicationId = 0;
  if (!read || !open.Query("PRAGMA application_id", [&](sqlite3_stmt* stmt) {
        applicationId = sqlite3_column_int(stmt, 0);
        return true;
      }))
    return false;
  if (applicationId != 0 && applicationId != kApplicationId)
    return open.Fail(Refusal::kDamaged,
                     "another program's database (application id " + std::to_string(applicationId) + ")");
  if (objects > 1 || !ours) return open.Fail(Refusal::kDamaged, "not the game's save: its tables differ");
  empty = objects == 0;
  return true;
}

bool Create(Opening& open) {
  return open.Exec(std::string(kTable)) &&
         open.Exec("PRAGMA application_id=" + std::to_string(kApplicationId));
}

// Every row must be one the game could have written: a text key, a known kind, and a value of that kind.
bool ReadRow(Opening& open, sqlite3_stmt* stmt, SaveStore::Map& values) {
  const bool textKey = sqlite3_column_type(stmt, 0) == SQLITE_TEXT;
  const int kind = sqlite3_column_int(stmt, 1);
  const int type = sqlite3_column_type(stmt, 2);
  std::string key(TextOf(stmt, 0));
  if (textKey && kind == kInt && type == SQLITE_INTEGER) {
    const sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
    if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
      values[std::move(key)] = static_cast<int32_t>(v);
      return true;
    }
  } else if (textKey && kind == kFloat && type == SQLITE_FLOAT) {
    values[std::move(key)] = static_cast<float>(sqlite3_column_double(stmt, 2));
    return true;
  } else if (textKey && kind == kString && type == SQLITE_TEXT) {
    values[std::move(key)] = std::string(TextOf(stmt, 2));
    return true;
  }
  return open.Fail(Refusal::kDamaged, "the value of \"" + key + "\" is not one the game writes (kind " +
                                          std::to_string(kind) + ")");
}

bool ReadAll(Opening& open, SaveStore::Map& values) {
  return open.Query("SELECT key, kind, value FROM store",
                    [&](sqlite3_stmt* stmt) { return ReadRow(open, stmt, values); });
}

}  // namespace

SqliteBackend::Opened SqliteBackend::Open(const std::filesystem::path& file, SaveStore::Map& values) {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &db,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    Opened refused{nullptr, RefusalOf(rc), db ? sqlite3_errmsg(db) : "out of memory"};
    sqlite3_close(db);
    return refused;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, 2000);
  Opening open(db);
  bool empty = false;
  sqlite3_stmt* upsert = nullptr;
  // The checks come before the switch to WAL, so a file that is not the game's is kept aside as it
  // was. One game owns its save: exclusive locking keeps the WAL index in process memory, and the
  // immediate transaction takes the lock now and keeps it, so a second copy finds the file held.
  // WAL with synchronous=NORMAL: a commit is in the log before the call returns, so it survives
  // a crash of the game; the log is synced to disk at each checkpoint and on close.
  const bool ok =
      open.Exec("PRAGMA locking_mode=EXCLUSIVE") && open.Exec("BEGIN IMMEDIATE") && CheckIntegrity(open) &&
      CheckSchema(open, empty) && (!empty || Create(open)) && ReadAll(open, values) && open.Exec("COMMIT") &&
      open.Exec("PRAGMA journal_mode=WAL") && open.Exec("PRAGMA synchronous=NORMAL") &&
      (sqlite3_prepare_v3(db,
                          "INSERT INTO store (key, kind, value) VALUES (?1, ?2, ?3) "
                          "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                          -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr) == SQLITE_OK ||
       open.Fail(Refusal::kUnavailable, sqlite3_errmsg(db)));
  if (!ok) {
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    values.clear();
    return {nullptr, open.refusal, open.error};
  }
  return {std::unique_ptr<SqliteBackend>(new SqliteBackend(db, upsert)), Refusal::kNone, {}};
}

SqliteBackend::~SqliteBackend() {
  sqlite3_finalize(upsert_);
  sqlite3_close(db_);
}

bool SqliteBackend::Step(const StoreEntry& entry, std::string& error) {
  sqlite3_bind_text(upsert_, 1, entry.key.data(), static_cast<int>(entry.key.size()), SQLITE_TRANSIENT);
  if (const auto* i = std::get_if<int32_t>(entry.value)) {
    sqlite3_bind_int(upsert_, 2, kInt);
    sqlite3_bind_int(upsert_, 3, *i);
  } else if (const auto* f = std::get_if<float>(entry.value)) {
    sqlite3_bind_int(upsert_, 2, kFloat);
    sqlite3_bind_double(upsert_, 3, *f);
  } else {
    const auto& s = std::get<std::string>(*entry.value);
    sqlite3_bind_int(upsert_, 2, kString);
    sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
  }
  const bool done = sqlite3_step(upsert_) == SQLITE_DONE;
  if (!done) error = sqlite3_errmsg(db_);
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
  return done;
}

// A single value commits on its own; a group shares one transaction, so it lands whole or not at all.
bool SqliteBackend::Write(std::span<const StoreEntry> entries, std::string& error) {
  const bool group = entries.size() > 1;
  bool ok = !group || Exec(db_, "BEGIN IMMEDIATE", error);
  for (size_t i = 0; ok && i < entries.size(); ++i) ok = Step(entries[i], error);
  if (ok && group) ok = Exec(db_, "COMMIT", error);
#ifdef __EMSCRIPTEN__
  // The file lives in the page's memory: copy it to the browser's storage (web/valdrune-library.js).
  if (ok) valdrune_persist_save();
#endif
  if (ok) return true;
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

}  // namespace platform
