/*
 * Checks the component that plays one looping music track, by reading what the silent backend
 * recorded. The fixture builds an object with a player set to the first of two clips at volume
 * 0.3. Tests then call Play and Stop, swap the clip or toggle the object, and compare the order
 * and content of the records.
 */
#include "platform/audio/MusicPlayer.hpp"

#include <gtest/gtest.h>

#include "platform/audio/SilentAudioBackend.hpp"
#include "support/TestWorld.hpp"

namespace {

using platform::PlayRecord;
using Event = PlayRecord::Event;

class MusicPlayerTest : public ::testing::Test {
 protected:
  // The body runs after all members are initialised, so the clip declared further down already
  // exists when the player is pointed at it.
  MusicPlayerTest() {
    world.Build([&](platform::Scene& scene) {
      player = &scene.CreateObject("BGM").AddComponent<platform::MusicPlayer>();
      player->clip = &hub;
      player->volume = 0.3f;
    });
  }
  const std::deque<PlayRecord>& records() { return silent.records(); }

  testworld::TestWorld world;
  platform::Audio& audio = platform::Audio::Of(world.world());
  platform::SilentAudioBackend& silent = dynamic_cast<platform::SilentAudioBackend&>(audio.backend());
  const platform::AudioClip& hub = audio.AddClip("hub", std::vector<float>(2 * 4800, 0.1f));
  const platform::AudioClip& stage = audio.AddClip("stage", std::vector<float>(2 * 4800, 0.1f));
  platform::MusicPlayer* player = nullptr;
};

TEST_F(MusicPlayerTest, PlaysOneTrackInALoopAtItsVolume) {
  player->Play();
  world.StepFrames(50);  // ten times the clip's length
  EXPECT_TRUE(player->IsPlaying());
  // A single start shows that the voice itself loops; the player does not start the clip again
  // each time it ends.
  ASSERT_EQ(records().size(), 1u);
  EXPECT_TRUE(records()[0].loop);
  EXPECT_FLOAT_EQ(records()[0].volume, 0.3f);
}

TEST_F(MusicPlayerTest, ANewTrackReplacesTheOldOne) {
  player->Play();
  player->clip = &stage;
  player->Play();
  // Start of the first clip, its stop, then the start of the second: the old track is stopped
  // before the new one begins.
  ASSERT_EQ(records().size(), 3u);
  EXPECT_EQ(records()[1].event, Event::kStop);
  EXPECT_EQ(records()[1].clip, &hub);
  EXPECT_EQ(records()[2].clip, &stage);
  EXPECT_TRUE(player->IsPlaying());
}

TEST_F(MusicPlayerTest, TheVolumeFollowsTheSettingAtRunTime) {
  player->Play();
  player->volume = 0.8f;
  world.StepFrames(1);
  player->clip = &stage;
  player->Play();
  // The last record is the start of the second clip, so this reads the volume that the new Play
  // used.
  EXPECT_FLOAT_EQ(records().back().volume, 0.8f);
}

TEST_F(MusicPlayerTest, StopAndDisablingEndTheMusic) {
  player->Play();
  player->Stop();
  EXPECT_FALSE(player->IsPlaying());
  player->Play();
  player->gameObject().SetActive(false);
  EXPECT_FALSE(player->IsPlaying());
}

TEST_F(MusicPlayerTest, PlayWithoutAClipIsLoggedUnderItsOwnName) {
  player->clip = nullptr;
  player->Play();
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_TRUE(records().empty());
  EXPECT_TRUE(world.log().Contains("MusicPlayer on \"BGM\": Play without a clip"));
}

TEST_F(MusicPlayerTest, PlayOnAwakeStartsWhenEnabled) {
  player->playOnAwake = true;
  // The player was enabled during Build with the flag still off, so the object is switched off and
  // on to enable it again.
  player->gameObject().SetActive(false);
  player->gameObject().SetActive(true);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_TRUE(records().back().loop);
}

}  // namespace
