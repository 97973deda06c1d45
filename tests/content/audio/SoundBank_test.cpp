/*
 * Holds each sound effect to common limits of loudness, length and quiet edges, and checks how the
 * bank registers them. Recipes are rendered directly through the Synth and measured by Measured(),
 * so those tests need no world. The bank test makes a world and compares its clips with the
 * recipes' frame counts while nothing has been rendered.
 */
#include "content/audio/SoundBank.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "content/audio/SoundRecipes.hpp"
#include "platform/audio/Audio.hpp"
#include "support/TestWorld.hpp"

namespace {

using content::Sound;

constexpr int kSounds = static_cast<int>(Sound::kCount);

struct Measure {
  float peak = 0;
  float rms = 0;
  float crossingsPerSecond = 0;
};

// Expects interleaved stereo samples and at least one of them, because it divides by their number.
Measure Measured(const std::vector<float>& stereo) {
  Measure m;
  double energy = 0;
  int crossings = 0;
  for (size_t i = 0; i < stereo.size(); ++i) {
    m.peak = std::max(m.peak, std::fabs(stereo[i]));
    energy += stereo[i] * stereo[i];
    // Even indices are one channel, so each sample is compared with the one two places back, the
    // frame before it. Zero counts as positive.
    if (i >= 2 && i % 2 == 0 && (stereo[i] < 0) != (stereo[i - 2] < 0)) ++crossings;
  }
  m.rms = static_cast<float>(std::sqrt(energy / static_cast<double>(stereo.size())));
  // The vector holds two samples per frame, hence the factor 2: 441 crossings in 44100 samples at
  // 44100 frames per second, which is half a second, give 882.
  m.crossingsPerSecond = static_cast<float>(crossings) * platform::AudioClip::kSampleRate * 2 /
                         static_cast<float>(stereo.size());
  return m;
}

TEST(SoundBank, EverySoundIsAudibleUnclippedBalancedAndClickFree) {
  for (int i = 0; i < kSounds; ++i) {
    const auto sound = static_cast<Sound>(i);
    const std::string name(content::SoundBank::Name(sound));
    const auto samples = platform::Synth::Render(content::SoundRecipe(sound));
    ASSERT_FALSE(samples.empty()) << name;
    const Measure m = Measured(samples);
    EXPECT_LE(m.peak, 0.95f) << name;
    EXPECT_GE(m.peak, 0.4f) << name;
    EXPECT_GE(m.rms, 0.03f) << name;
    EXPECT_LE(m.rms, 0.3f) << name;
    const float seconds = static_cast<float>(samples.size() / 2) / platform::AudioClip::kSampleRate;
    EXPECT_GE(seconds, 0.02f) << name;
    EXPECT_LE(seconds, 3.0f) << name;
    EXPECT_LT(std::fabs(samples.front()), 1e-2f) << name << " starts with a click";
    EXPECT_LT(std::fabs(samples.back()), 1e-3f) << name << " ends with a click";
  }
}

TEST(SoundBank, TheSwingsRiseThroughTheCombo) {
  // Zero crossings per second serve as the measure of brightness. From 0 the first swing only has
  // to have some, and each later one more than the swing before it.
  float previous = 0;
  for (Sound swing : {Sound::kSwing1, Sound::kSwing2, Sound::kSwing3, Sound::kSwing4}) {
    const float brightness =
        Measured(platform::Synth::Render(content::SoundRecipe(swing))).crossingsPerSecond;
    EXPECT_GT(brightness, previous) << content::SoundBank::Name(swing);
    previous = brightness;
  }
}

TEST(SoundBank, RegistersEverySoundOnceUnderItsOwnNameWithoutRenderingOnSilence) {
  testworld::TestWorld world;
  content::SoundBank& bank = content::SoundBank::Of(world.world());
  EXPECT_EQ(&content::SoundBank::Of(world.world()), &bank);
  std::set<std::string> names;
  for (int i = 0; i < kSounds; ++i) {
    const auto sound = static_cast<Sound>(i);
    const platform::AudioClip& clip = bank.Clip(sound);
    names.insert(clip.name());
    EXPECT_EQ(platform::Audio::Of(world.world()).FindClip(clip.name()), &clip);
    EXPECT_FALSE(clip.ready()) << clip.name();
    EXPECT_EQ(clip.frames(), platform::Synth::Frames(content::SoundRecipe(sound))) << clip.name();
  }
  // Two sounds sharing a name would leave the set smaller than kSounds.
  EXPECT_EQ(names.size(), static_cast<size_t>(kSounds));
}

}  // namespace
