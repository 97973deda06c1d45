#pragma once
#include <mutex>
#include <string>

#include "boot/TextPair.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Scene.hpp"

namespace platform {
class GameObject;
}

namespace ads {

enum REWARD_TYPE { GOLD = 0, HEAL = 1, SKIN = 2 };

// The scene's one link to the advertising service: keeps a rewarded video loaded (retrying with a
// growing delay), plays one when the player asks for gold doubling and grants the reward only after
// the video was watched to the end. It also carries out the shop's lineup change, without a video.
class AdManager : public platform::Component {
 public:
  using TextPair = boot::TextPair;
  static constexpr TextPair m_LoadFaile{"広告の準備中です。\n時間を置いてからもう一度タップして下さい。",
                                        "The ad is being prepared.\nGive it some time and then tap again."};
  static constexpr TextPair m_MovieFaile{
      "動画が途中で終了した為、\n報酬の受け取りに失敗しました。",
      "Failed to receive your reward\nbecause the video ended in the middle."};
#ifdef NDEBUG
  static constexpr bool kTestModeByDefault = false;  // a release build always shows real videos
#else
  static constexpr bool kTestModeByDefault = true;
#endif

  // Set in the scene.
  bool TEST_MODE = kTestModeByDefault;  // on: the service is never initialised, no video is ready
  bool REWARD = true;                   // off: rewarded videos are not set up
  std::string AndroidRewardedId;        // the rewarded-video unit of the advertising account
  std::string m_SdkKey;                 // the build's SDK key
  platform::GameObject* m_ViewTra = nullptr;
  platform::Template m_LoadMes;  // a self-removing notice whose first child carries a text

  // State, public for the windows and tests that read it.
  std::string rewardedAdUnitId;
  int retryAttemptReword = 0;
  bool isMovieBounusOk = false;
  bool isMovieBounusEndOk = false;
  int m_reward_type = GOLD;

  void Awake() override;
  void FixedUpdate() override;

  void BTN_Gold();
  void BTN_SkinChange();
  void LoadRewardedAd();

  // The service's events: they only record what happened; FixedUpdate acts on it.
  void OnRewardedAdLoadedEvent(const std::string& unit);
  void OnRewardedAdFailedEvent(const std::string& unit, int error);
  void OnRewardedAdFailedToDisplayEvent(const std::string& unit, int error);
  void OnRewardedAdDisplayedEvent(const std::string& unit);
  void OnRewardedAdClickedEvent(const std::string& unit);
  void OnRewardedAdDismissedEvent(const std::string& unit);
  void OnRewardedAdReceivedRewardEvent(const std::string& unit, const std::string& label, int amount);

  // The delay before the next load after `failures` failed loads in a row: 2, 4, ... 64 s.
  static float RetryDelay(int failures);

 private:
  struct Heard {
    int loaded = 0;
    int failedLoads = 0;
    int failedDisplays = 0;
    bool rewardEarned = false;
    bool closed = false;
  };
  void ActOn(const Heard& heard);
  void ShowNotice(const TextPair& text);
  void Perform(int rewardType);

  std::mutex mutex_;  // the service may call from its own thread
  Heard heard_;
  bool set_up_ = false;
};

}  // namespace ads
