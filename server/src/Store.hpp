#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace server {

using PlayerData = std::map<std::string, std::string, std::less<>>;

// The player data key through which the operators grant compensation gold.
inline constexpr const char* kHotenKey = "Hoten";

struct PlayerSummary {
  std::string playerId;
  int64_t createdAtMs = 0;
  std::optional<std::string> hoten;  // the pending compensation, if any
};

// The store failed (database down, disk full): the request is answered 503, never with made-up data.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where accounts, sessions and player data live. Every operation is one transaction, safe to call
// from many threads and, for a shared database, from many server processes at once.
class Store {
 public:
  virtual ~Store() = default;

  // The public player id of the account whose custom-id hash this is.
  virtual std::optional<std::string> FindPlayer(const std::string& customIdHash) = 0;
  // False when the hash already belongs to an account (nothing is written then).
  virtual bool CreateAccount(const std::string& customIdHash, const std::string& playerId, int64_t nowMs) = 0;
  virtual bool PlayerExists(const std::string& playerId) = 0;

  // Keeps a session under the ticket's hash; expired sessions are dropped on the way.
  virtual void SaveSession(const std::string& ticketHash, const std::string& playerId, int64_t expiresAtMs,
                           int64_t nowMs) = 0;
  // The player of a session that is still valid at nowMs.
  virtual std::optional<std::string> SessionPlayer(const std::string& ticketHash, int64_t nowMs) = 0;

  virtual PlayerData ReadData(const std::string& playerId) = 0;
  // Writes `set` and removes `remove` in one transaction. Answers the values it removed: a key
  // removed by someone else first is missing from the answer, so a value is taken exactly once.
  virtual PlayerData UpdateData(const std::string& playerId, const PlayerData& set,
                                const std::vector<std::string>& remove) = 0;

  // Adds gold to the player's pending compensation, capped at the gold cap; the new pending amount,
  // or nothing when there is no such player.
  virtual std::optional<int64_t> GrantHoten(const std::string& playerId, int64_t gold) = 0;
  virtual std::vector<PlayerSummary> ListPlayers() = 0;
};

}  // namespace server
