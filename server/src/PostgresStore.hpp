#pragma once
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "Store.hpp"

struct pg_conn;

namespace server {

// The store for operators who outgrow one machine: every server process keeps a few connections to
// one PostgreSQL database and no state of its own, so any number of them can serve side by side.
class PostgresStore final : public Store {
 public:
  // Connects `connections` times to the libpq connection string or URL (a password belongs in
  // ~/.pgpass or PGPASSFILE, not here); throws StoreError saying why it cannot.
  PostgresStore(const std::string& url, int connections);
  ~PostgresStore() override;
  PostgresStore(const PostgresStore&) = delete;
  PostgresStore& operator=(const PostgresStore&) = delete;

  std::optional<std::string> FindPlayer(const std::string& customIdHash) override;
  bool CreateAccount(const std::string& customIdHash, const std::string& playerId, int64_t nowMs) override;
  bool PlayerExists(const std::string& playerId) override;
  void SaveSession(const std::string& ticketHash, const std::string& playerId, int64_t expiresAtMs,
                   int64_t nowMs) override;
  std::optional<std::string> SessionPlayer(const std::string& ticketHash, int64_t nowMs) override;
  PlayerData ReadData(const std::string& playerId) override;
  PlayerData UpdateData(const std::string& playerId, const PlayerData& set,
                        const std::vector<std::string>& remove) override;
  std::optional<int64_t> GrantHoten(const std::string& playerId, int64_t gold) override;
  std::vector<PlayerSummary> ListPlayers() override;

 private:
  class Lease;

  pg_conn* Acquire();
  void Release(pg_conn* conn);

  std::mutex mutex_;
  std::condition_variable released_;
  std::vector<pg_conn*> idle_;
  std::vector<pg_conn*> all_;
};

}  // namespace server
