/*
 * Checks that starting a root particle system by hand also starts the child system and plays one
 * sound, once per start. The fixture builds the look, and the test calls Play on the root, steps
 * frames and counts the records of the silent audio backend.
 */
#include "effects/ParticleStartCue.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/SilentAudioBackend.hpp"
#include "platform/audio/SoundPlayer.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "support/TestWorld.hpp"

namespace {
using platform::ParticleSystem;

class ParticleStartCueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tw.Build([&](platform::Scene& scene) {
      platform::GameObject& look = scene.CreateObject("Look");
      // The child is created after the cue is attached, so the cue cannot count on finding it at
      // that moment.
      root = &Part(look);
      look.AddComponent<platform::SoundPlayer>().clip = &sound;
      look.AddComponent<effects::ParticleStartCue>();
      child = &Part(scene.CreateObject("Glow", &look));
    });
  }
  static ParticleSystem& Part(platform::GameObject& host) {
    auto& system = host.AddComponent<ParticleSystem>();
    // Nothing may play before the test calls Play, and a run of 0.5 s without looping ends in time
    // for a second start.
    system.playOnAwake = false;
    system.desc.loop = false;
    system.desc.duration = 0.5f;
    return system;
  }
  size_t Sounds() const { return silent.records().size(); }

  testworld::TestWorld tw;
  // These members initialise in declaration order: audio needs tw, and both silent and sound need
  // audio. The reference cast throws if the backend is of another type.
  platform::Audio& audio = platform::Audio::Of(tw.world());
  const platform::SilentAudioBackend& silent = dynamic_cast<platform::SilentAudioBackend&>(audio.backend());
  const platform::AudioClip& sound = audio.AddClip("fanfare", std::vector<float>(2 * 4800, 0.1f));
  ParticleSystem* root = nullptr;
  ParticleSystem* child = nullptr;
};

TEST_F(ParticleStartCueTest, EachStartOfTheRootStartsTheLookAndItsSoundOnce) {
  tw.StepFrames(2);
  EXPECT_FALSE(child->IsPlaying());
  EXPECT_EQ(Sounds(), 0u);

  root->Play();
  tw.StepFrames(1);
  EXPECT_TRUE(child->IsPlaying());
  ASSERT_EQ(Sounds(), 1u);
  EXPECT_EQ(silent.records()[0].clip, &sound);
  // Ten frames fall within the 0.5 s run, so a cue that fired on every playing frame would be
  // caught here.
  tw.StepFrames(10);  // still the same start
  EXPECT_EQ(Sounds(), 1u);

  tw.AdvanceSeconds(1);
  // The root has to have stopped, or the next Play would not count as a new start.
  ASSERT_FALSE(root->IsPlaying());
  root->Play();
  tw.StepFrames(1);
  EXPECT_EQ(Sounds(), 2u);
}

}  // namespace
