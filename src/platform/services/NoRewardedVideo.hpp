#pragma once
#include "platform/services/RewardedVideoService.hpp"

namespace platform {

// The service of a game run with ads off (`--ads off`): nothing ever loads, so the player hears
// that no video is ready.
class NoRewardedVideo final : public RewardedVideoService {
 public:
  void SetSdkKey(const std::string&) override {}
  void Initialize() override {}
  void SetHandlers(Handlers handlers) override { handlers_ = std::move(handlers); }
  void Load(const std::string& unit) override;
  bool IsReady(const std::string&) const override { return false; }
  void Show(const std::string& unit) override;

  static constexpr int kNoFill = 204;  // the error a network reports when it has no video

 private:
  Handlers handlers_;
};

}  // namespace platform
