/*
 * Checks the component that plays its own clip and any number of one-shots over it, by reading
 * what the silent backend recorded. Make builds an object with a player at volume 0.5; tests then
 * play, stop, step the world or disable the object. At 0.02 s a frame the 1 s own clip lasts 50
 * frames. The last test leaves the fixture aside, because it needs an object that was never
 * active.
 */
#include "platform/audio/SoundPlayer.hpp"

#include <gtest/gtest.h>

#include "platform/audio/SilentAudioBackend.hpp"
#include "support/TestWorld.hpp"

namespace {

using platform::PlayRecord;
using Event = PlayRecord::Event;

class SoundPlayerTest : public ::testing::Test {
 protected:
  platform::SoundPlayer& Make(bool loop = false, bool playOnAwake = false) {
    platform::SoundPlayer* player = nullptr;
    // The fields are set inside the callback, so they are in place when the built object is
    // enabled: with playOnAwake the player must already be playing when Make returns.
    world.Build([&](platform::Scene& scene) {
      // The GameObject alias is declared below this method, which works because member bodies are
      // compiled with the whole class in view.
      GameObject& object = scene.CreateObject("SEAudio");
      player = &object.AddComponent<platform::SoundPlayer>();
      player->clip = &music;
      player->volume = 0.5f;
      player->loop = loop;
      player->playOnAwake = playOnAwake;
    });
    return *player;
  }
  using GameObject = platform::GameObject;
  const std::deque<PlayRecord>& records() { return silent.records(); }

  testworld::TestWorld world;
  platform::Audio& audio = platform::Audio::Of(world.world());
  platform::SilentAudioBackend& silent = dynamic_cast<platform::SilentAudioBackend&>(audio.backend());
  const platform::AudioClip& music = audio.AddClip("music", std::vector<float>(2 * 48000, 0.1f));  // 1 s
  const platform::AudioClip& coin = audio.AddClip("coin", std::vector<float>(2 * 9600, 0.1f));     // 0.2 s
};

TEST_F(SoundPlayerTest, PlayStartsTheClipAtTheVolumeAndStopEndsIt) {
  platform::SoundPlayer& player = Make(true);
  EXPECT_FALSE(player.IsPlaying());
  player.Play();
  EXPECT_TRUE(player.IsPlaying());
  // 100 frames are 2 s, twice the clip's length, so only a loop is still playing.
  world.StepFrames(100);
  EXPECT_TRUE(player.IsPlaying());
  player.Stop();
  EXPECT_FALSE(player.IsPlaying());
  ASSERT_EQ(records().size(), 2u);
  EXPECT_EQ(records()[0].clip, &music);
  EXPECT_FLOAT_EQ(records()[0].volume, 0.5f);
  EXPECT_TRUE(records()[0].loop);
  EXPECT_EQ(records()[1].event, Event::kStop);
}

TEST_F(SoundPlayerTest, WithoutLoopTheClipEndsByItself) {
  platform::SoundPlayer& player = Make();
  player.Play();
  world.StepFrames(49);
  EXPECT_TRUE(player.IsPlaying());
  world.StepFrames(1);
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(SoundPlayerTest, PlayAgainRestartsTheOwnClip) {
  platform::SoundPlayer& player = Make();
  player.Play();
  world.StepFrames(30);
  player.Play();
  // 60 frames since the first Play are 1.2 s, more than the clip's 1 s. It still plays only
  // because the second Play began it anew, stopping the old voice first.
  world.StepFrames(30);
  EXPECT_TRUE(player.IsPlaying());
  ASSERT_EQ(records().size(), 3u);
  EXPECT_EQ(records()[1].event, Event::kStop);
  EXPECT_EQ(records()[2].event, Event::kStart);
}

TEST_F(SoundPlayerTest, AOneShotPlaysOverTheOwnClipAtTheScaledVolume) {
  platform::SoundPlayer& player = Make(true);
  player.Play();
  player.PlayOneShot(coin, 0.8f);
  player.PlayOneShot(coin);
  EXPECT_TRUE(player.IsPlaying());
  ASSERT_EQ(records().size(), 3u);
  EXPECT_EQ(records()[1].clip, &coin);
  // The player's volume times the scale given: 0.5 * 0.8. Without a scale the one-shot below gets
  // the full 0.5.
  EXPECT_FLOAT_EQ(records()[1].volume, 0.4f);
  // The player loops, but its setting covers the own clip only; a one-shot ends by itself.
  EXPECT_FALSE(records()[1].loop);
  EXPECT_FLOAT_EQ(records()[2].volume, 0.5f);
  for (const PlayRecord& record : records()) EXPECT_EQ(record.event, Event::kStart);
}

TEST_F(SoundPlayerTest, StopAlsoEndsTheOneShots) {
  platform::SoundPlayer& player = Make();
  player.PlayOneShot(coin);
  // The own clip was never started, so the one stop recorded is the one-shot's.
  player.Stop();
  ASSERT_EQ(records().size(), 2u);
  EXPECT_EQ(records()[1].event, Event::kStop);
  EXPECT_EQ(records()[1].clip, &coin);
}

TEST_F(SoundPlayerTest, AVolumeChangeReachesWhatPlays) {
  platform::SoundPlayer& player = Make(true);
  player.Play();
  // A handle written by hand, equal to the one the first Play in a fresh world gets. It shows
  // below that the volume change left that same voice running rather than restarting it.
  const platform::Audio::Voice own{0, 1};
  player.volume = 0.2f;
  world.StepFrames(1);
  player.PlayOneShot(coin);
  // The last record is the one-shot's start, which uses the volume set after the own clip began.
  EXPECT_FLOAT_EQ(records().back().volume, 0.2f);
  EXPECT_TRUE(audio.IsPlaying(own));
}

TEST_F(SoundPlayerTest, PlayOnAwakeStartsAndDisablingStops) {
  platform::SoundPlayer& player = Make(true, true);
  EXPECT_TRUE(player.IsPlaying());
  player.gameObject().SetActive(false);
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(SoundPlayerTest, PlayWithoutAClipIsLoggedAndPlaysNothing) {
  platform::SoundPlayer& player = Make();
  player.clip = nullptr;
  player.Play();
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_TRUE(records().empty());
  EXPECT_TRUE(world.log().Contains("Play without a clip"));
}

}  // namespace

namespace {

TEST(SoundPlayerInactive, APlayerNeverActiveStillPlaysAOneShot) {
  testworld::TestWorld world;
  platform::SoundPlayer* player = nullptr;
  world.Build([&](platform::Scene& scene) {
    platform::GameObject& object = scene.CreateObject("SEAudio");
    // Switched off before the component is added, so the player is never enabled and PlayOneShot
    // cannot rely on anything set up at that point.
    object.SetActive(false);
    player = &object.AddComponent<platform::SoundPlayer>();
  });
  platform::Audio& audio = platform::Audio::Of(world.world());
  const platform::AudioClip& coin = audio.AddClip("coin", std::vector<float>(2 * 480, 0.1f));
  player->PlayOneShot(coin);
  const auto& silent = dynamic_cast<platform::SilentAudioBackend&>(audio.backend());
  ASSERT_EQ(silent.records().size(), 1u);
  EXPECT_EQ(silent.records()[0].clip, &coin);
}

}  // namespace
