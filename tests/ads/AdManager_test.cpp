/*
 * Tests the rewarded-video flow of AdManager against a service whose answers the test sends by
 * hand. Start must run first in each fixture test, because it builds the world around the chosen
 * service and fills the pointers the tests use. A test then sends events through the stored
 * handlers and steps frames, since AdManager acts on them in its own step. The outcome is read
 * from the gold-doubling window, the notices under ViewTra, the retry count or the load and show
 * counts.
 */
#include "ads/AdManager.hpp"

#include <gtest/gtest.h>

#include "ads/MainGoldDubleWindow.hpp"
#include "boot/SaveKeys.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/services/NoRewardedVideo.hpp"
#include "platform/services/RewardedVideoService.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "skins/MainSkinLinenupChangeWindow.hpp"
#include "support/TestWorld.hpp"

namespace {

using ads::AdManager;
using platform::GameObject;

// An advertising network whose answers the test gives by hand.
class HandVideo final : public platform::RewardedVideoService {
 public:
  void SetSdkKey(const std::string& key) override { sdkKey = key; }
  void Initialize() override { initialized = true; }
  // Kept so that a test can send loaded, failedToLoad, rewardEarned and closed itself; nothing in
  // this class calls them.
  void SetHandlers(Handlers h) override { handlers = std::move(h); }
  void Load(const std::string& unit) override {
    ++loads;
    lastUnit = unit;
  }
  bool IsReady(const std::string&) const override { return ready; }
  void Show(const std::string&) override {
    ++shows;
    // One showing uses up the video, so a test sets ready again before the next.
    ready = false;
  }

  Handlers handlers;
  std::string sdkKey, lastUnit;
  bool initialized = false;
  bool ready = false;
  int loads = 0;
  int shows = 0;
};

class AdManagerTest : public testing::Test {
 protected:
  template <class Service = HandVideo>
  void Start(bool testMode = false) {
    platform::EngineDesc engine;
    engine.rewardedVideo = [this](platform::World&) {
      auto owned = std::make_unique<Service>();
      // Only HandVideo fits the video pointer; with another service it stays null, and the test
      // must not use it.
      if constexpr (std::is_same_v<Service, HandVideo>) video = owned.get();
      return owned;
    };
    world = std::make_unique<testworld::TestWorld>(1, std::move(engine));
    testworld::TestWorld& tw = *world;
    tw.Build([&](platform::Scene& s) {
      GameObject& gold = s.CreateObject("GoldDobuleWindow");
      doubling = &gold.AddComponent<ads::MainGoldDubleWindow>();
      GameObject& change = s.CreateObject("SkinLinenupChangeWindow");
      lineup = &change.AddComponent<skins::MainSkinLinenupChangeWindow>();
      view = &s.CreateObject("ViewTra");
      GameObject& o = s.CreateObject("AdManager");
      ads = &o.AddComponent<AdManager>();
      ads->TEST_MODE = testMode;
      ads->AndroidRewardedId = "unit-1";
      ads->m_SdkKey = "sdk-key";
      ads->m_ViewTra = view;
      // Builds the label as the first child of the notice's root, which is where Notices looks for
      // the text.
      ads->m_LoadMes = [](GameObject& root) {
        GameObject& label = root.scene().CreateObject("Label", &root);
        label.AddComponent<platform::RectTransform>();
        label.AddComponent<platform::Text>();
      };
    });
  }
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (GameObject* n : view->children()) out.push_back(n->child(0).GetComponent<platform::Text>()->text());
    return out;
  }

  std::unique_ptr<testworld::TestWorld> world;  // made by Start, around the chosen video service
  HandVideo* video = nullptr;
  AdManager* ads = nullptr;
  ads::MainGoldDubleWindow* doubling = nullptr;
  skins::MainSkinLinenupChangeWindow* lineup = nullptr;
  GameObject* view = nullptr;
};

TEST(AdManagerRetry, FailedLoadsWaitTwoFourEightUpToSixtyFourSeconds) {
  // Two to the power of the failure count, held at 64 from the sixth failure on.
  const float expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
  for (int failures = 1; failures <= 8; ++failures)
    EXPECT_EQ(AdManager::RetryDelay(failures), expected[failures - 1]) << failures;
}

TEST_F(AdManagerTest, SetUpInitialisesTheServiceAndLoadsAVideo) {
  Start();
  EXPECT_TRUE(video->initialized);
  EXPECT_EQ(video->sdkKey, "sdk-key");
  EXPECT_EQ(video->loads, 1);
  EXPECT_EQ(video->lastUnit, "unit-1");
}

TEST_F(AdManagerTest, TestModeLeavesTheServiceAloneAndNoVideoIsReady) {
  Start(true);
  EXPECT_FALSE(video->initialized);
  EXPECT_EQ(video->loads, 0);
  // The stored language picks the notice's text, here entry 1.
  world->store().SetInt(boot::keys::LANG, 1);
  ads->BTN_Gold();
  EXPECT_EQ(Notices(), (std::vector<std::string>{std::string(AdManager::m_LoadFaile[1])}));
}

TEST_F(AdManagerTest, LoadsFailingInARowAreRetriedLaterAndLaterUntilOneLoads) {
  Start();
  for (int failure = 1; failure <= 3; ++failure) {
    video->handlers.failedToLoad("unit-1", 204);
    world->StepFrames(1);  // the handler only recorded it; the step schedules the retry
    const int loads = video->loads;
    // Checks just before and just after the delay: for the third failure, 8 s, there is no load at
    // 7.9 s and one at 8.1 s.
    world->AdvanceSeconds(AdManager::RetryDelay(failure) - 0.1f);
    EXPECT_EQ(video->loads, loads) << failure;
    world->AdvanceSeconds(0.2f);
    EXPECT_EQ(video->loads, loads + 1) << failure;
  }
  EXPECT_EQ(ads->retryAttemptReword, 3);
  // A loaded video sets the count back, so the next failure waits 2 s again.
  video->handlers.loaded("unit-1");
  world->StepFrames(1);
  EXPECT_EQ(ads->retryAttemptReword, 0);
}

TEST_F(AdManagerTest, AVideoWatchedToTheEndStartsGoldDoublingOnceInEitherOrder) {
  Start();
  // Both events arrive before the next step, so their order must not matter; the show count runs
  // on through both rounds, 1 and then 2.
  for (bool rewardFirst : {true, false}) {
    doubling->m_GoldModeOn = false;
    video->ready = true;
    ads->BTN_Gold();
    EXPECT_EQ(video->shows, rewardFirst ? 1 : 2);
    const int loads = video->loads;
    if (rewardFirst) video->handlers.rewardEarned("unit-1", "coins", 1);
    video->handlers.closed("unit-1");
    if (!rewardFirst) video->handlers.rewardEarned("unit-1", "coins", 1);
    EXPECT_FALSE(doubling->m_GoldModeOn);  // granted in the game's own step, not in the handler
    world->StepFrames(1);
    EXPECT_TRUE(doubling->m_GoldModeOn);
    EXPECT_EQ(video->loads, loads + 1);  // the next video is on its way
    // Switched off by hand, so that a second grant in the following steps would show.
    doubling->m_GoldModeOn = false;
    world->StepFrames(3);
    EXPECT_FALSE(doubling->m_GoldModeOn) << "granted twice";
  }
  EXPECT_TRUE(Notices().empty());
}

TEST_F(AdManagerTest, AVideoClosedEarlyGivesNothingAndSaysWhy) {
  Start();
  world->store().SetInt(boot::keys::LANG, 0);
  video->ready = true;
  ads->BTN_Gold();
  // Closed with no reward event, so a notice is due instead of the doubling.
  video->handlers.closed("unit-1");
  world->StepFrames(2);
  EXPECT_FALSE(doubling->m_GoldModeOn);
  EXPECT_EQ(Notices(), (std::vector<std::string>{std::string(AdManager::m_MovieFaile[0])}));
}

// A reward event left over from an earlier showing once counted for the next video closed early.
TEST_F(AdManagerTest, ARewardFromAnEarlierShowingDoesNotCountForTheNext) {
  Start();
  // Sent before BTN_Gold, so it belongs to no showing started here.
  video->handlers.rewardEarned("unit-1", "coins", 1);
  video->ready = true;
  ads->BTN_Gold();
  video->handlers.closed("unit-1");
  world->StepFrames(2);
  EXPECT_FALSE(doubling->m_GoldModeOn);
  EXPECT_EQ(Notices().size(), 1u);
}

TEST_F(AdManagerTest, WithAdsOffNoVideoIsEverReady) {
  Start<platform::NoRewardedVideo>();
  // Ten seconds cover the retries due after 2 s and a further 4 s, so at least two failures must
  // have been counted.
  world->AdvanceSeconds(10);
  EXPECT_GE(ads->retryAttemptReword, 2);
  ads->BTN_Gold();
  world->StepFrames(1);
  EXPECT_FALSE(doubling->m_GoldModeOn);
  EXPECT_EQ(Notices().size(), 1u);
}

TEST_F(AdManagerTest, ALineupChangeNeverPlaysAVideo) {
  Start();
  // Starts the stored count at 2, so one change must bring it to 1 without a showing.
  world->store().SetInt(boot::keys::ChangeCnt, 2);
  ads->BTN_SkinChange();
  EXPECT_EQ(video->shows, 0);
  EXPECT_EQ(world->store().GetInt(boot::keys::ChangeCnt), 1);
}

}  // namespace
