/*
 * Keeps accounts, sessions and player data in one SQLite file through a single connection shared
 * by all callers. Each public operation takes the mutex first, then runs its SQL through
 * Statement, which binds values and finalizes itself. Operations that need several statements wrap
 * them in a Transaction, declared after the lock so that a rollback still happens while the lock
 * is held. SQLite errors on these paths surface as StoreError.
 */
#include "SqliteStore.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <variant>

#include "GoldAmount.hpp"

namespace server {

namespace {

// Run at every open, so each statement must tolerate existing tables; editing a column here does
// not alter a file that already has the table. The UNIQUE hash is what lets CreateAccount settle
// two simultaneous sign-ups.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
  player_id TEXT PRIMARY KEY,
  custom_id_hash TEXT NOT NULL UNIQUE,
  created_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS sessions (
  ticket_hash TEXT PRIMARY KEY,
  player_id TEXT NOT NULL REFERENCES accounts(player_id),
  expires_at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS sessions_by_expiry ON sessions(expires_at);
CREATE TABLE IF NOT EXISTS player_data (
  player_id TEXT NOT NULL REFERENCES accounts(player_id),
  key TEXT NOT NULL,
  value TEXT NOT NULL,
  PRIMARY KEY (player_id, key));
)sql";

using Param = std::variant<std::string, int64_t>;

// sqlite3_errmsg describes the connection's latest failure, so call this before anything else uses
// db.
[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
  throw StoreError("SQLite: " + what + ": " + sqlite3_errmsg(db));
}

// One prepared statement with its values bound as parameters, never spliced into the SQL.
class Statement {
 public:
  // Parameters count from 1 here, whereas the column numbers of Text, Int and IsNull count from 0.
  // SQLITE_TRANSIENT makes SQLite copy each text, because the parameter list is gone before Step
  // runs.
  Statement(sqlite3* db, const char* sql, std::initializer_list<Param> params) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) Fail(db, "prepare");
    int index = 1;
    for (const Param& p : params) {
      const int rc =
          std::holds_alternative<int64_t>(p)
              ? sqlite3_bind_int64(stmt_, index, std::get<int64_t>(p))
              : sqlite3_bind_text(stmt_, index, std::get<std::string>(p).data(),
                                  static_cast<int>(std::get<std::string>(p).size()), SQLITE_TRANSIENT);
      if (rc != SQLITE_OK) Fail(db, "bind");
      ++index;
    }
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // True while there is a row to read.
  bool Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(db_, "step");
  }
  // Takes the length from SQLite, so text with embedded zero bytes survives. NULL reads as an
  // empty string; use IsNull to tell them apart.
  std::string Text(int column) const {
    const auto* text = sqlite3_column_text(stmt_, column);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<size_t>(sqlite3_column_bytes(stmt_, column)))
                : std::string();
  }
  bool IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }
  int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
  // Belongs to the connection, not to this statement: read it right after Step, with the lock
  // still held.
  int Changes() const { return sqlite3_changes(db_); }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

void Exec(sqlite3* db, const char* sql) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(db, sql);
}

}  // namespace

// Commits at the end of the scope unless an exception leaves it first.
class SqliteStore::Transaction {
 public:
  // IMMEDIATE takes the write lock at the start, so what GrantHoten reads cannot be changed by
  // another process before it writes.
  explicit Transaction(sqlite3* db) : db_(db) { Exec(db_, "BEGIN IMMEDIATE"); }
  ~Transaction() {
    // Calls sqlite3_exec directly because Exec may throw, which a destructor must not do.
    if (!committed_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void Commit() {
    Exec(db_, "COMMIT");
    // Set after COMMIT has succeeded; if it throws, the destructor still rolls back.
    committed_ = true;
  }

 private:
  sqlite3* db_;
  bool committed_ = false;
};

SqliteStore::SqliteStore(const std::filesystem::path& file) {
  // NOMUTEX turns off SQLite's own locking of the connection, so every use of db_ relies on
  // mutex_.
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    // A failed open usually still yields a handle that holds the message and must be closed; it is
    // null when memory ran out.
    const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw StoreError("cannot open " + file.string() + ": " + why);
  }
  try {
    sqlite3_busy_timeout(db_, 5000);  // the operators' command line may hold the file for a moment
    Exec(db_, "PRAGMA journal_mode=WAL");
    Exec(db_, "PRAGMA synchronous=NORMAL");
    // SQLite sets this per connection, and without it the REFERENCES clauses in the schema would
    // normally go unchecked.
    Exec(db_, "PRAGMA foreign_keys=ON");
    Exec(db_, kSchema);
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so the handle is closed
    // here.
    sqlite3_close(db_);
    throw;
  }
}

SqliteStore::~SqliteStore() {
  sqlite3_close(db_);
}

std::optional<std::string> SqliteStore::FindPlayer(const std::string& customIdHash) {
  std::lock_guard lock(mutex_);
  Statement s(db_, "SELECT player_id FROM accounts WHERE custom_id_hash = ?", {customIdHash});
  if (!s.Step()) return std::nullopt;
  return s.Text(0);
}

bool SqliteStore::CreateAccount(const std::string& customIdHash, const std::string& playerId, int64_t nowMs) {
  std::lock_guard lock(mutex_);
  Statement s(db_,
              "INSERT INTO accounts (player_id, custom_id_hash, created_at) VALUES (?, ?, ?) "
              "ON CONFLICT DO NOTHING",
              {playerId, customIdHash, nowMs});
  s.Step();
  // The conflict clause covers both unique columns, so a player id already in use answers false
  // just like a known hash.
  return s.Changes() == 1;
}

bool SqliteStore::PlayerExists(const std::string& playerId) {
  std::lock_guard lock(mutex_);
  Statement s(db_, "SELECT 1 FROM accounts WHERE player_id = ?", {playerId});
  return s.Step();
}

void SqliteStore::SaveSession(const std::string& ticketHash, const std::string& playerId, int64_t expiresAtMs,
                              int64_t nowMs) {
  std::lock_guard lock(mutex_);
  Transaction t(db_);
  // The exact complement of the test in SessionPlayer: a session expiring at 1000 is refused and
  // may be deleted from 1000 on.
  Statement(db_, "DELETE FROM sessions WHERE expires_at <= ?", {nowMs}).Step();
  Statement(db_, "INSERT INTO sessions (ticket_hash, player_id, expires_at) VALUES (?, ?, ?)",
            {ticketHash, playerId, expiresAtMs})
      .Step();
  t.Commit();
}

std::optional<std::string> SqliteStore::SessionPlayer(const std::string& ticketHash, int64_t nowMs) {
  std::lock_guard lock(mutex_);
  Statement s(db_, "SELECT player_id FROM sessions WHERE ticket_hash = ? AND expires_at > ?",
              {ticketHash, nowMs});
  if (!s.Step()) return std::nullopt;
  return s.Text(0);
}

// An unknown player gives an empty map, the same as a player without data; callers who care ask
// PlayerExists first.
PlayerData SqliteStore::ReadData(const std::string& playerId) {
  std::lock_guard lock(mutex_);
  Statement s(db_, "SELECT key, value FROM player_data WHERE player_id = ?", {playerId});
  PlayerData data;
  while (s.Step()) data.emplace(s.Text(0), s.Text(1));
  return data;
}

PlayerData SqliteStore::UpdateData(const std::string& playerId, const PlayerData& set,
                                   const std::vector<std::string>& remove) {
  std::lock_guard lock(mutex_);
  Transaction t(db_);
  PlayerData removed;
  // Removals run before writes, so a key in both lists ends with its new value while the old one
  // is answered. A key listed twice is deleted and reported once.
  for (const std::string& key : remove) {
    Statement s(db_, "DELETE FROM player_data WHERE player_id = ? AND key = ? RETURNING value",
                {playerId, key});
    if (s.Step()) removed.emplace(key, s.Text(0));
  }
  for (const auto& [key, value] : set) {
    Statement(db_,
              "INSERT INTO player_data (player_id, key, value) VALUES (?, ?, ?) "
              "ON CONFLICT (player_id, key) DO UPDATE SET value = excluded.value",
              {playerId, key, value})
        .Step();
  }
  t.Commit();
  return removed;
}

std::optional<int64_t> SqliteStore::GrantHoten(const std::string& playerId, int64_t gold) {
  std::lock_guard lock(mutex_);
  Transaction t(db_);
  // Returning here leaves the transaction uncommitted, so it is rolled back.
  if (!Statement(db_, "SELECT 1 FROM accounts WHERE player_id = ?", {playerId}).Step()) return std::nullopt;
  int64_t pending = 0;
  {
    Statement s(db_, "SELECT value FROM player_data WHERE player_id = ? AND key = ?",
                {playerId, std::string(kHotenKey)});
    // Only operators write "Hoten", always as digits; anything else there is replaced.
    if (s.Step()) pending = ParseGoldAmount(s.Text(0)).value_or(0);
  }
  // The cap applies after adding: 500 pending and 700 granted give 1200, or the cap if that is
  // lower. The sum itself must fit in int64_t.
  const int64_t total = std::min(pending + gold, kGoldCap);
  Statement(db_,
            "INSERT INTO player_data (player_id, key, value) VALUES (?, ?, ?) "
            "ON CONFLICT (player_id, key) DO UPDATE SET value = excluded.value",
            {playerId, std::string(kHotenKey), std::to_string(total)})
      .Step();
  t.Commit();
  return total;
}

std::vector<PlayerSummary> SqliteStore::ListPlayers() {
  std::lock_guard lock(mutex_);
  // The key is tested in the join condition, not in a WHERE clause, so players without a pending
  // amount stay in the list with a NULL value.
  Statement s(
      db_,
      "SELECT a.player_id, a.created_at, d.value FROM accounts a "
      "LEFT JOIN player_data d ON d.player_id = a.player_id AND d.key = ? ORDER BY a.created_at, a.player_id",
      {std::string(kHotenKey)});
  std::vector<PlayerSummary> players;
  while (s.Step()) {
    PlayerSummary p{s.Text(0), s.Int(1), std::nullopt};
    if (!s.IsNull(2)) p.hoten = s.Text(2);
    players.push_back(std::move(p));
  }
  return players;
}

}  // namespace server
