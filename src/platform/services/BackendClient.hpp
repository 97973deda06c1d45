#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class World;

// The game back-end: an anonymous account, the player's key-value data on the server and the
// server clock. Every request reports either its result or an error to the callbacks given with
// it, always later on the main loop (never inside the request call, never on another thread).
class BackendClient {
 public:
  struct LoginResult {
    bool newlyCreated = false;  // false when the id already belonged to an account
    std::string playerId;       // the account's public id, safe to show
  };
  struct Error {
    std::string message;
  };
  using PlayerData = std::map<std::string, std::string, std::less<>>;
  using ServerTime = std::chrono::sys_time<std::chrono::milliseconds>;
  using OnError = std::function<void(const Error&)>;
  // The keys a removal took out, each with the value it had at that moment.
  using OnRemoved = std::function<void(const PlayerData& removed)>;

  virtual ~BackendClient() = default;

  // Signs in with a custom id, creating the account under it when createAccount is set.
  virtual void LoginWithCustomID(const std::string& customId, bool createAccount,
                                 std::function<void(const LoginResult&)> onResult, OnError onError) = 0;
  // All keys of the signed-in player's data, each with its text value.
  virtual void GetUserData(std::function<void(const PlayerData&)> onResult, OnError onError) = 0;
  // Removes these keys from the signed-in player's data and answers the ones this request took
  // out; a key that was already gone (taken by another client first) is missing from the answer.
  virtual void RemoveUserDataKeys(const std::vector<std::string>& keys, OnRemoved onResult,
                                  OnError onError) = 0;
  virtual bool IsClientLoggedIn() const = 0;
  virtual void GetTime(std::function<void(ServerTime)> onResult, OnError onError) = 0;

  static BackendClient& Install(World& world, std::unique_ptr<BackendClient> client);
  // The installed client; a missing one is a wiring error of the composition root.
  static BackendClient& Of(const World& world);
};

}  // namespace platform
