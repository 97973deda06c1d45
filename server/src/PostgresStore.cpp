/*
 * Keeps accounts, sessions and player data in PostgreSQL through a fixed pool of connections that
 * threads share. A public operation takes a Lease, which waits in Acquire until a connection is
 * idle and hands it back when the scope ends. SQL then goes through Exec, which throws StoreError
 * on failure, and operations that write in several statements wrap them in a Transaction. The
 * Lease must be declared before the Transaction, so that a rollback runs while the connection is
 * still on loan.
 */
#include "PostgresStore.hpp"

#include <libpq-fe.h>

#include <algorithm>

#include "GoldAmount.hpp"

namespace server {

namespace {

// The advisory lock makes servers that start at the same moment create the tables one after
// another, as IF NOT EXISTS alone can still collide; it is released with the COMMIT.
constexpr const char* kSchema = R"sql(
BEGIN;
SELECT pg_advisory_xact_lock(7274001);
CREATE TABLE IF NOT EXISTS accounts (
  player_id TEXT PRIMARY KEY,
  custom_id_hash TEXT NOT NULL UNIQUE,
  created_at BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS sessions (
  ticket_hash TEXT PRIMARY KEY,
  player_id TEXT NOT NULL REFERENCES accounts(player_id),
  expires_at BIGINT NOT NULL);
CREATE INDEX IF NOT EXISTS sessions_by_expiry ON sessions(expires_at);
CREATE TABLE IF NOT EXISTS player_data (
  player_id TEXT NOT NULL REFERENCES accounts(player_id),
  key TEXT NOT NULL,
  value TEXT NOT NULL,
  PRIMARY KEY (player_id, key));
COMMIT;
)sql";

// One answer of the server, freed with its scope.
class Result {
 public:
  explicit Result(PGresult* result) : result_(result) {}
  ~Result() { PQclear(result_); }
  Result(const Result&) = delete;
  Result& operator=(const Result&) = delete;
  int Rows() const { return PQntuples(result_); }
  std::string Text(int row, int column) const { return PQgetvalue(result_, row, column); }
  bool IsNull(int row, int column) const { return PQgetisnull(result_, row, column) == 1; }
  // Throws on text that does not start with a number, including the empty text libpq gives for
  // NULL.
  int64_t Int(int row, int column) const { return std::stoll(Text(row, column)); }
  int Affected() const { return std::atoi(PQcmdTuples(result_)); }

 private:
  PGresult* result_;
};

// Values travel as parameters ($1, $2, ...), never spliced into the SQL.
Result Exec(PGconn* conn, const char* sql, const std::vector<std::string>& params = {}) {
  std::vector<const char*> values;
  values.reserve(params.size());
  for (const std::string& p : params) values.push_back(p.c_str());
  PGresult* result =
      PQexecParams(conn, sql, static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
  const ExecStatusType status = PQresultStatus(result);
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
    const std::string why = PQerrorMessage(conn);
    PQclear(result);
    throw StoreError("PostgreSQL: " + why);
  }
  return Result(result);
}

// Rolls back unless committed, so a failed step leaves nothing half-written.
class Transaction {
 public:
  explicit Transaction(PGconn* conn) : conn_(conn) { Exec(conn_, "BEGIN"); }
  ~Transaction() {
    // Plain PQexec, since Exec could throw, and a throw from a destructor ends the program.
    if (!committed_) PQclear(PQexec(conn_, "ROLLBACK"));
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void Commit() {
    Exec(conn_, "COMMIT");
    // Set only after COMMIT succeeded; if that throws, the destructor still rolls back.
    committed_ = true;
  }

 private:
  PGconn* conn_;
  bool committed_ = false;
};

PGconn* Connect(const std::string& url) {
  PGconn* conn = PQconnectdb(url.c_str());
  if (PQstatus(conn) != CONNECTION_OK) {
    // libpq's message names host and reason; the connection string itself may hold a password.
    const std::string why = PQerrorMessage(conn);
    PQfinish(conn);
    throw StoreError("cannot connect to PostgreSQL: " + why);
  }
  return conn;
}

}  // namespace

// A connection borrowed from the pool for one operation.
class PostgresStore::Lease {
 public:
  explicit Lease(PostgresStore& store) : store_(store), conn_(store.Acquire()) {}
  ~Lease() { store_.Release(conn_); }
  Lease(const Lease&) = delete;
  Lease& operator=(const Lease&) = delete;
  PGconn* get() const { return conn_; }

 private:
  PostgresStore& store_;
  PGconn* conn_;
};

PostgresStore::PostgresStore(const std::string& url, int connections) {
  try {
    // At least one connection is opened, even for a count of zero or less. all_ owns the
    // connections, while idle_ only lists the ones not lent out.
    for (int i = 0; i < std::max(1, connections); ++i) all_.push_back(Connect(url));
    PGresult* schema = PQexec(all_.front(), kSchema);
    const bool ok = PQresultStatus(schema) == PGRES_COMMAND_OK;
    PQclear(schema);
    if (!ok)
      throw StoreError(std::string("PostgreSQL: cannot create the tables: ") + PQerrorMessage(all_.front()));
  } catch (...) {
    // The destructor does not run when a constructor throws, so the connections opened so far are
    // closed here.
    for (PGconn* conn : all_) PQfinish(conn);
    throw;
  }
  idle_ = all_;
}

PostgresStore::~PostgresStore() {
  for (PGconn* conn : all_) PQfinish(conn);
}

// Waits without a time limit, so a thread that holds a Lease must not take a second one: with all
// connections lent out, it could wait for itself.
PGconn* PostgresStore::Acquire() {
  std::unique_lock lock(mutex_);
  released_.wait(lock, [this] { return !idle_.empty(); });
  PGconn* conn = idle_.back();
  idle_.pop_back();
  // Reconnecting can take long, so the lock is given up first. If the reset fails too, the next
  // Exec throws and a later borrower tries again.
  lock.unlock();
  // A database restart breaks every connection; one reset brings it back without a server restart.
  if (PQstatus(conn) != CONNECTION_OK) PQreset(conn);
  return conn;
}

void PostgresStore::Release(PGconn* conn) {
  {
    std::lock_guard lock(mutex_);
    idle_.push_back(conn);
  }
  released_.notify_one();
}

std::optional<std::string> PostgresStore::FindPlayer(const std::string& customIdHash) {
  Lease c(*this);
  Result r = Exec(c.get(), "SELECT player_id FROM accounts WHERE custom_id_hash = $1", {customIdHash});
  if (r.Rows() == 0) return std::nullopt;
  return r.Text(0, 0);
}

bool PostgresStore::CreateAccount(const std::string& customIdHash, const std::string& playerId,
                                  int64_t nowMs) {
  Lease c(*this);
  Result r = Exec(c.get(),
                  "INSERT INTO accounts (player_id, custom_id_hash, created_at) VALUES ($1, $2, $3) "
                  "ON CONFLICT DO NOTHING",
                  {playerId, customIdHash, std::to_string(nowMs)});
  // A taken player id and a taken custom id both insert nothing and give false; of two
  // simultaneous calls with one custom id, at most one gets true.
  return r.Affected() == 1;
}

bool PostgresStore::PlayerExists(const std::string& playerId) {
  Lease c(*this);
  return Exec(c.get(), "SELECT 1 FROM accounts WHERE player_id = $1", {playerId}).Rows() == 1;
}

void PostgresStore::SaveSession(const std::string& ticketHash, const std::string& playerId,
                                int64_t expiresAtMs, int64_t nowMs) {
  Lease c(*this);
  Transaction t(c.get());
  // Clears the expired sessions of all players, so the table does not fill up with them. The
  // bounds match SessionPlayer: a session ending at 1000 is valid at 999 and refused at 1000.
  Exec(c.get(), "DELETE FROM sessions WHERE expires_at <= $1", {std::to_string(nowMs)});
  Exec(c.get(), "INSERT INTO sessions (ticket_hash, player_id, expires_at) VALUES ($1, $2, $3)",
       {ticketHash, playerId, std::to_string(expiresAtMs)});
  t.Commit();
}

std::optional<std::string> PostgresStore::SessionPlayer(const std::string& ticketHash, int64_t nowMs) {
  Lease c(*this);
  Result r = Exec(c.get(), "SELECT player_id FROM sessions WHERE ticket_hash = $1 AND expires_at > $2",
                  {ticketHash, std::to_string(nowMs)});
  if (r.Rows() == 0) return std::nullopt;
  return r.Text(0, 0);
}

PlayerData PostgresStore::ReadData(const std::string& playerId) {
  Lease c(*this);
  Result r = Exec(c.get(), "SELECT key, value FROM player_data WHERE player_id = $1", {playerId});
  PlayerData data;
  for (int i = 0; i < r.Rows(); ++i) data.emplace(r.Text(i, 0), r.Text(i, 1));
  return data;
}

PlayerData PostgresStore::UpdateData(const std::string& playerId, const PlayerData& set,
                                     const std::vector<std::string>& remove) {
  Lease c(*this);
  Transaction t(c.get());
  // Holds only what this call really deleted. Removals run before writes, so a key in both lists
  // ends with its new value, while the old one is returned.
  PlayerData removed;
  // A concurrent removal of the same row waits for the first one and then deletes nothing.
  for (const std::string& key : remove) {
    Result r = Exec(c.get(), "DELETE FROM player_data WHERE player_id = $1 AND key = $2 RETURNING value",
                    {playerId, key});
    if (r.Rows() == 1) removed.emplace(key, r.Text(0, 0));
  }
  for (const auto& [key, value] : set) {
    Exec(c.get(),
         "INSERT INTO player_data (player_id, key, value) VALUES ($1, $2, $3) "
         "ON CONFLICT (player_id, key) DO UPDATE SET value = excluded.value",
         {playerId, key, value});
  }
  t.Commit();
  return removed;
}

std::optional<int64_t> PostgresStore::GrantHoten(const std::string& playerId, int64_t gold) {
  Lease c(*this);
  Transaction t(c.get());
  // Checked first because inserting data for an unknown player would break the foreign key and
  // throw; the early return rolls back.
  if (Exec(c.get(), "SELECT 1 FROM accounts WHERE player_id = $1", {playerId}).Rows() == 0)
    return std::nullopt;
  // One statement reads and writes the pending amount, so concurrent grants add up.
  Result r = Exec(
      c.get(),
      "INSERT INTO player_data (player_id, key, value) VALUES ($1, $2, LEAST($3::bigint, $4::bigint)::text) "
      "ON CONFLICT (player_id, key) DO UPDATE SET value = LEAST("
      "CASE WHEN player_data.value ~ '^[0-9]{1,9}$' THEN player_data.value::bigint ELSE 0 END"
      " + $3::bigint, $4::bigint)::text RETURNING value",
      {playerId, kHotenKey, std::to_string(gold), std::to_string(kGoldCap)});
  t.Commit();
  // The new total, not the amount added: 500 pending plus 200 gives 700, 99999990 plus 20 stops at
  // 99999999, and a stored value that is not one to nine digits counts as 0.
  return r.Int(0, 0);
}

std::vector<PlayerSummary> PostgresStore::ListPlayers() {
  Lease c(*this);
  Result r = Exec(c.get(),
                  "SELECT a.player_id, a.created_at, d.value FROM accounts a "
                  "LEFT JOIN player_data d ON d.player_id = a.player_id AND d.key = $1 "
                  "ORDER BY a.created_at, a.player_id",
                  {kHotenKey});
  std::vector<PlayerSummary> players;
  for (int i = 0; i < r.Rows(); ++i) {
    PlayerSummary p{r.Text(i, 0), r.Int(i, 1), std::nullopt};
    // NULL means the player has no such row; Text alone would give an empty string for that and
    // for a stored empty value alike.
    if (!r.IsNull(i, 2)) p.hoten = r.Text(i, 2);
    players.push_back(std::move(p));
  }
  return players;
}

}  // namespace server
