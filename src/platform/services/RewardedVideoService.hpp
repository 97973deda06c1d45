#pragma once
#include <functional>
#include <memory>
#include <string>

namespace platform {

class World;

// An advertising service with rewarded videos: initialise with an SDK key, load a video for a
// unit id, ask whether one is ready, show it. What happens is told through the event handlers,
// which a network's SDK may call on any thread: handlers must only record what they hear.
class RewardedVideoService {
 public:
  struct Handlers {
    std::function<void(const std::string& unit)> loaded;
    std::function<void(const std::string& unit, int error)> failedToLoad;
    std::function<void(const std::string& unit, int error)> failedToDisplay;
    std::function<void(const std::string& unit)> displayed;
    std::function<void(const std::string& unit)> clicked;
    std::function<void(const std::string& unit)> closed;
    // The label and amount of the network's reward, which the game does not use.
    std::function<void(const std::string& unit, const std::string& label, int amount)> rewardEarned;
  };

  virtual ~RewardedVideoService() = default;

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void Initialize() = 0;
  virtual void SetHandlers(Handlers handlers) = 0;
  virtual void Load(const std::string& unit) = 0;
  virtual bool IsReady(const std::string& unit) const = 0;
  virtual void Show(const std::string& unit) = 0;

  static RewardedVideoService& Install(World& world, std::unique_ptr<RewardedVideoService> service);
  // The installed service; a missing one is a wiring error of the composition root.
  static RewardedVideoService& Of(const World& world);
};

}  // namespace platform
