#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/services/RewardedVideoService.hpp"

namespace platform {

class World;

// The shipped rewarded-video provider: no ad network is reachable, so the video is the game's own
// trailer, played inside the game. It loads, becomes ready, shows and reports the same events a
// network would: displayed, then (watched to the end) reward earned, then closed.
class LocalRewardedVideo final : public RewardedVideoService {
 public:
  // Plays the trailer for `seconds` and calls `done` once: true when it ran to the end, false
  // when the player closed it early. Content provides it; it runs on the main loop.
  using Trailer = std::function<void(float seconds, std::function<void(bool toTheEnd)> done)>;

  struct Desc {
    float loadSeconds = 1.0f;     // real seconds a load takes, as a network's would
    float lengthSeconds = 15.0f;  // the trailer's length
  };

  LocalRewardedVideo(World& world, Desc desc, Trailer trailer);
  ~LocalRewardedVideo() override;
  LocalRewardedVideo(const LocalRewardedVideo&) = delete;
  LocalRewardedVideo& operator=(const LocalRewardedVideo&) = delete;

  void SetSdkKey(const std::string&) override {}
  void Initialize() override {}
  void SetHandlers(Handlers handlers) override { handlers_ = std::move(handlers); }
  void Load(const std::string& unit) override;
  bool IsReady(const std::string& unit) const override { return ready_ && unit == unit_; }
  void Show(const std::string& unit) override;

  static constexpr int kNotReady = 1;  // the error of a show without a loaded video

 private:
  void Tick(float seconds);
  void Finished(bool toTheEnd);

  World& world_;
  Desc desc_;
  Trailer trailer_;
  Handlers handlers_;
  std::string unit_;
  float loading_ = -1;  // seconds left of a load; negative when none runs
  bool ready_ = false;
  bool showing_ = false;
  int hook_ = -1;
  // A trailer ending after the provider is gone (the game closing) tells nobody.
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace platform
