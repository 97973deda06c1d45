/*
 * Drives the local rewarded video service with a fake trailer player and records every event it
 * reports, in order. A video has to be loaded, and the load time has to pass in the test world,
 * before Show starts the player. What the player reports on finishing decides whether a reward
 * comes before the close.
 */
#include "platform/services/LocalRewardedVideo.hpp"

#include <gtest/gtest.h>

#include "support/TestWorld.hpp"

namespace {

using platform::LocalRewardedVideo;

class LocalVideoTest : public testing::Test {
 protected:
  // Instead of playing anything, the player keeps the length and the finish callback, so a test
  // decides when and how the showing ends. Loading is set to 1 s and the trailer to 15 s.
  LocalVideoTest()
      : video(tw.world(), LocalRewardedVideo::Desc{1.0f, 15.0f},
              [this](float seconds, std::function<void(bool)> done) {
                trailerSeconds = seconds;
                finish = std::move(done);
              }) {
    platform::RewardedVideoService::Handlers h;
    h.loaded = [this](const std::string& unit) { heard.push_back("loaded " + unit); };
    h.failedToDisplay = [this](const std::string&, int) { heard.push_back("failed to display"); };
    h.displayed = [this](const std::string&) { heard.push_back("displayed"); };
    h.rewardEarned = [this](const std::string&, const std::string&, int) { heard.push_back("reward"); };
    h.closed = [this](const std::string&) { heard.push_back("closed"); };
    video.SetHandlers(std::move(h));
  }
  void LoadAndWait() {
    video.Load("unit");
    // Just over the 1 s load time, so rounding in the frame steps does not leave the video
    // unready.
    tw.AdvanceSeconds(1.1f);
  }

  // The members above the video are built before it, because it takes the world and its callbacks
  // write to the others.
  testworld::TestWorld tw;
  float trailerSeconds = 0;
  std::function<void(bool)> finish;
  std::vector<std::string> heard;
  LocalRewardedVideo video;
};

TEST_F(LocalVideoTest, AVideoIsReadyOnceItHasLoaded) {
  video.Load("unit");
  EXPECT_FALSE(video.IsReady("unit"));
  tw.AdvanceSeconds(1.1f);
  EXPECT_TRUE(video.IsReady("unit"));
  EXPECT_FALSE(video.IsReady("other"));
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded unit"}));
}

TEST_F(LocalVideoTest, WatchedToTheEndItReportsTheRewardThenTheClose) {
  LoadAndWait();
  video.Show("unit");
  EXPECT_EQ(trailerSeconds, 15.0f);
  // A loaded video is good for one showing.
  EXPECT_FALSE(video.IsReady("unit"));
  finish(true);
  finish(true);  // a second report of the same showing is not a second reward
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded unit", "displayed", "reward", "closed"}));
}

TEST_F(LocalVideoTest, ClosedEarlyItReportsOnlyTheClose) {
  LoadAndWait();
  video.Show("unit");
  finish(false);
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded unit", "displayed", "closed"}));
}

TEST_F(LocalVideoTest, ShowingWithoutALoadedVideoFailsToDisplay) {
  video.Show("unit");
  // Still empty, so the player was never started.
  EXPECT_FALSE(finish);
  EXPECT_EQ(heard, (std::vector<std::string>{"failed to display"}));
}

}  // namespace
