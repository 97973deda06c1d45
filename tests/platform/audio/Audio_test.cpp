/*
 * Checks playing, stopping and looking up sounds through Audio, mostly against the silent backend,
 * which records starts and stops instead of making sound. In those tests time moves by stepping
 * the world, 0.02 s a frame, so the 0.1 s test clip lasts five frames. The last tests cover the
 * choice of backend: headless, a driver that does not exist, and SDL's dummy device, where a
 * deferred clip is rendered in the background.
 */
#include "platform/audio/Audio.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/audio/SilentAudioBackend.hpp"
#include "support/TestWorld.hpp"

namespace {

using platform::Audio;
using platform::PlayRecord;

// Members are initialised in the order declared, and the later ones need the earlier: audio comes
// from the world, the backend from audio, and the clip is added to audio. The cast to a reference
// throws if the backend is of another type.
class AudioTest : public ::testing::Test {
 protected:
  testworld::TestWorld world;
  Audio& audio = Audio::Of(world.world());
  platform::SilentAudioBackend& silent = dynamic_cast<platform::SilentAudioBackend&>(audio.backend());
  const platform::AudioClip& beep = audio.AddClip("beep", std::vector<float>(2 * 4800, 0.1f));  // 0.1 s
};

TEST(AudioOf, AHeadlessEngineHasTheSilentBackend) {
  testworld::TestWorld world;
  Audio& audio = Audio::Of(world.world());
  EXPECT_EQ(&Audio::Of(world.world()), &audio);
  EXPECT_NE(dynamic_cast<platform::SilentAudioBackend*>(&audio.backend()), nullptr);
}

TEST_F(AudioTest, RecordsStartsAndStopsWithVolumeLoopAndTime) {
  world.StepFrames(5);
  const Audio::Voice voice = audio.Play(beep, {0.4f, true, 0});
  world.StepFrames(5);
  audio.Stop(voice);
  ASSERT_EQ(silent.records().size(), 2u);
  const PlayRecord& start = silent.records()[0];
  EXPECT_EQ(start.event, PlayRecord::Event::kStart);
  EXPECT_EQ(start.clip, &beep);
  EXPECT_EQ(start.clip->name(), "beep");
  EXPECT_FLOAT_EQ(start.volume, 0.4f);
  EXPECT_TRUE(start.loop);
  // Five frames of 0.02 s passed before the start and five more before the stop, hence 0.1 here
  // and 0.2 below.
  EXPECT_NEAR(start.time, 0.1, 1e-6);
  EXPECT_EQ(silent.records()[1].event, PlayRecord::Event::kStop);
  EXPECT_NEAR(silent.records()[1].time, 0.2, 1e-6);
}

TEST_F(AudioTest, AOneShotPlaysForItsLengthAndALoopUntilStopped) {
  const Audio::Voice once = audio.Play(beep, {});
  const Audio::Voice looped = audio.Play(beep, {1, true, 0});
  world.StepFrames(4);
  EXPECT_TRUE(audio.IsPlaying(once));
  world.StepFrames(1);
  EXPECT_FALSE(audio.IsPlaying(once));
  world.StepFrames(100);
  EXPECT_TRUE(audio.IsPlaying(looped));
  // No frame is stepped before the next check: the voice counts as stopped at once, even with 0.5
  // as the second argument.
  audio.Stop(looped, 0.5f);
  EXPECT_FALSE(audio.IsPlaying(looped));
}

TEST_F(AudioTest, AStaleHandleNeverReachesTheVoiceThatReusedItsSlot) {
  const Audio::Voice old = audio.Play(beep, {});
  // Ten frames are 0.2 s, twice the clip's length, so the first voice has ended and its slot is
  // free again.
  world.StepFrames(10);
  const Audio::Voice fresh = audio.Play(beep, {});
  ASSERT_EQ(fresh.slot, old.slot);
  audio.Stop(old);
  EXPECT_TRUE(audio.IsPlaying(fresh));
  EXPECT_FALSE(audio.IsPlaying(Audio::Voice{}));
}

TEST_F(AudioTest, WhenAllVoicesPlayTheOldestOneShotMakesRoom) {
  const Audio::Voice music = audio.Play(beep, {1, true, 0});
  world.StepFrames(1);
  const Audio::Voice oldest = audio.Play(beep, {});
  // The music and the oldest one-shot hold two voices, so counting from 2 fills the rest. The
  // music began a frame earlier still, yet the next Play must take the one-shot's slot and leave
  // the loop alone.
  for (int i = 2; i < platform::Mixer::kVoices; ++i) audio.Play(beep, {});
  const Audio::Voice extra = audio.Play(beep, {});
  EXPECT_EQ(extra.slot, oldest.slot);
  EXPECT_FALSE(audio.IsPlaying(oldest));
  EXPECT_TRUE(audio.IsPlaying(music));
  EXPECT_TRUE(audio.IsPlaying(extra));
}

TEST_F(AudioTest, SilentAudioNeverRendersADeferredClipYetKeepsItsTime) {
  int renders = 0;
  // The length is given up front, 4800 frames or 0.1 s, so the end of the voice can be timed
  // without calling the function.
  const platform::AudioClip& song = audio.AddClip("song", 4800, [&] {
    ++renders;
    return std::vector<float>{};
  });
  const Audio::Voice voice = audio.Play(song, {});
  world.StepFrames(4);
  EXPECT_TRUE(audio.IsPlaying(voice));
  world.StepFrames(1);
  EXPECT_FALSE(audio.IsPlaying(voice));
  EXPECT_EQ(renders, 0);
  EXPECT_FALSE(song.ready());
  EXPECT_EQ(audio.FindClip("song"), &song);
  EXPECT_EQ(audio.FindClip("nothing"), nullptr);
}

TEST(AudioBackend, HeadlessIsSilentWithoutAWord) {
  platform::Log log;
  log.SetSink(nullptr);
  auto backend = Audio::OpenBackend(false, log);
  EXPECT_EQ(backend->mixer(), nullptr);
  EXPECT_TRUE(log.Recent().empty());
}

TEST(AudioBackend, NoDeviceFallsBackToSilenceWithOneLogLine) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // Copied at once, since the pointer from getenv may not survive the setenv below.
  const std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  platform::Log log;
  log.SetSink(nullptr);
  auto backend = Audio::OpenBackend(true, log);
  setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  EXPECT_EQ(backend->mixer(), nullptr);
  ASSERT_EQ(log.Recent().size(), 1u);
  EXPECT_NE(log.Recent().front().find("no audio device ("), std::string::npos);
  EXPECT_NE(log.Recent().front().find("): sound is off"), std::string::npos);
}

TEST(AudioBackend, TheDummyDeviceOpensAndRendersDeferredClipsInTheBackground) {
  // Set before the audio is opened, as SDL reads the variable when it starts its audio.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  platform::EngineDesc engine;
  engine.audioDevice = true;
  testworld::TestWorld world(1, std::move(engine));
  Audio& audio = Audio::Of(world.world());
  ASSERT_NE(audio.backend().mixer(), nullptr) << audio.backend().Describe();
  EXPECT_NE(audio.backend().Describe().find("48000 Hz"), std::string::npos);
  const platform::AudioClip& song =
      audio.AddClip("song", 4800, [] { return std::vector<float>(2 * 4800, 0.25f); });
  // Looped, because a one-shot of 0.1 s could be over before the clip is ready.
  const Audio::Voice voice = audio.Play(song, {1, true, 0.1f});
  // The worker renders in real time; a loaded machine may take a while, so wait on the clock.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!song.ready() && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    world.StepFrames(1, 0.002f);
  }
  world.StepFrames(1);
  EXPECT_TRUE(song.ready());
  EXPECT_EQ(song.samples().size(), 4800u);  // the same on both sides: kept once
  EXPECT_TRUE(audio.IsPlaying(voice));
}

}  // namespace
