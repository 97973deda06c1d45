#pragma once
#include <filesystem>
#include <memory>
#include <mutex>

#include "Store.hpp"

struct sqlite3;

namespace server {

// The default store: one SQLite file in WAL mode, so a newcomer needs nothing else. The operators'
// command line may open the same file while the server runs.
class SqliteStore final : public Store {
 public:
  // Opens (creating when missing) the file; throws StoreError saying why it cannot.
  explicit SqliteStore(const std::filesystem::path& file);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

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
  class Transaction;

  std::mutex mutex_;  // one connection, one statement at a time
  sqlite3* db_ = nullptr;
};

}  // namespace server
