#pragma once
#include "platform/services/BackendClient.hpp"

namespace platform {

class MainLoopQueue;

// The client of a build with no back-end address: every request fails, honestly and on the main
// loop, so the game takes its offline paths.
class UnconfiguredBackend final : public BackendClient {
 public:
  explicit UnconfiguredBackend(MainLoopQueue& queue) : queue_(&queue) {}

  void LoginWithCustomID(const std::string& customId, bool createAccount,
                         std::function<void(const LoginResult&)> onResult, OnError onError) override;
  void GetUserData(std::function<void(const PlayerData&)> onResult, OnError onError) override;
  void RemoveUserDataKeys(const std::vector<std::string>& keys, OnRemoved onResult, OnError onError) override;
  bool IsClientLoggedIn() const override { return false; }
  void GetTime(std::function<void(ServerTime)> onResult, OnError onError) override;

 private:
  void Fail(OnError onError) const;

  MainLoopQueue* queue_;
};

}  // namespace platform
