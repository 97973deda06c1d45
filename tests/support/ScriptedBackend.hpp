#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/BackendClient.hpp"

namespace platform {
class MainLoopQueue;
}

namespace testworld {

// A back-end whose answers the test scripts in advance. Each request takes the next scripted
// answer of its kind and delivers it on the main loop's next frame, as a real client would; a
// request with nothing scripted stays unanswered. Every request is recorded.
class ScriptedBackend final : public platform::BackendClient {
 public:
  template <class T>
  using Answer = std::optional<T>;  // empty: the request fails

  struct LoginRequest {
    std::string customId;
    bool createAccount;
  };

  explicit ScriptedBackend(platform::MainLoopQueue& queue) : queue_(&queue) {}

  void ScriptLogin(Answer<LoginResult> answer) { logins_.push_back(std::move(answer)); }
  // The read answers with serverData as it is when the request is made.
  void ScriptUserData(bool succeeds) { userData_.push_back(succeeds); }
  void ScriptRemove(bool succeeds) { removals_.push_back(succeeds); }
  void ScriptTime(Answer<ServerTime> answer) { times_.push_back(answer); }

  const std::vector<LoginRequest>& loginRequests() const { return loginRequests_; }
  int userDataRequests() const { return userDataRequests_; }
  const std::vector<std::vector<std::string>>& removeRequests() const { return removeRequests_; }
  // The server-side data: removals that succeed take their keys out of it when they are made and
  // answer the values they took (a key already gone is missing from the answer).
  PlayerData serverData;

  void LoginWithCustomID(const std::string& customId, bool createAccount,
                         std::function<void(const LoginResult&)> onResult, OnError onError) override;
  void GetUserData(std::function<void(const PlayerData&)> onResult, OnError onError) override;
  void RemoveUserDataKeys(const std::vector<std::string>& keys, OnRemoved onResult, OnError onError) override;
  bool IsClientLoggedIn() const override { return loggedIn_; }
  void GetTime(std::function<void(ServerTime)> onResult, OnError onError) override;

 private:
  void Deliver(std::function<void()> call);
  PlayerData TakeOut(const std::vector<std::string>& keys);

  platform::MainLoopQueue* queue_;
  std::deque<Answer<LoginResult>> logins_;
  std::deque<bool> userData_;
  std::deque<bool> removals_;
  std::deque<Answer<ServerTime>> times_;
  std::vector<LoginRequest> loginRequests_;
  int userDataRequests_ = 0;
  std::vector<std::vector<std::string>> removeRequests_;
  bool loggedIn_ = false;
};

}  // namespace testworld
