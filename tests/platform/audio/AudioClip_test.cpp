#include "platform/audio/AudioClip.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using platform::AudioClip;

float Decoded(const AudioClip& clip, size_t i) {
  return static_cast<float>(clip.samples()[i]) * clip.sampleScale();
}

// Kept at 16 bits scaled to its own peak: a quiet clip loses no more than a loud one, and a peak
// above full scale (summed layers before the mixer clamps) survives.
TEST(AudioClip, KeepsEveryLevelWithinA16BitStepOfItsPeak) {
  for (const float peak : {0.001f, 0.3f, 1.0f, 2.5f}) {
    std::vector<float> samples;
    for (int i = 0; i < 400; ++i) samples.push_back(peak * std::sin(0.05f * static_cast<float>(i)));
    samples.push_back(peak);
    samples.push_back(-peak);
    const AudioClip clip(0, "sine", samples);
    ASSERT_EQ(clip.samples().size(), samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
      ASSERT_NEAR(Decoded(clip, i), samples[i], peak / 32767) << "peak " << peak << " sample " << i;
    EXPECT_FLOAT_EQ(Decoded(clip, samples.size() - 2), peak);
  }
}

TEST(AudioClip, ARenderedClipIsCutOrPaddedToItsLength) {
  AudioClip longer(0, "long", 3, [] { return std::vector<float>(10, 0.5f); });
  AudioClip shorter(1, "short", 3, [] { return std::vector<float>(2, 0.5f); });
  longer.Render();
  shorter.Render();
  ASSERT_EQ(longer.samples().size(), 3u);  // both sides alike: one channel
  ASSERT_EQ(shorter.samples().size(), 3u);
  EXPECT_FLOAT_EQ(Decoded(longer, 2), 0.5f);
  EXPECT_FLOAT_EQ(Decoded(shorter, 0), 0.5f);
  EXPECT_EQ(Decoded(shorter, 1), 0.0f);
}

// A centred sound is kept once for both sides, at half the memory; a single frame where the sides
// differ keeps both.
TEST(AudioClip, KeepsOneChannelWhenBothSidesAreTheSame) {
  const struct {
    std::vector<float> samples;
    int channels;
  } cases[] = {
      {{0.1f, 0.1f, -0.4f, -0.4f, 0.7f, 0.7f}, 1},
      {{0.1f, 0.1f, -0.4f, -0.39f, 0.7f, 0.7f}, 2},
      {{0, 0, 0, 0}, 1},
  };
  for (const auto& c : cases) {
    const AudioClip clip(0, "clip", c.samples);
    EXPECT_EQ(clip.channels(), c.channels);
    EXPECT_EQ(clip.frames(), static_cast<int>(c.samples.size() / 2));
    ASSERT_EQ(clip.samples().size(), static_cast<size_t>(clip.frames() * c.channels));
    for (size_t i = 0; i < c.samples.size(); ++i)
      EXPECT_NEAR(Decoded(clip, c.channels == 1 ? i / 2 : i), c.samples[i], 0.7f / 32767) << i;
  }
}

TEST(AudioClip, SilenceStaysSilent) {
  const AudioClip clip(0, "silence", std::vector<float>(8, 0.0f));
  ASSERT_EQ(clip.frames(), 4);
  for (size_t i = 0; i < clip.samples().size(); ++i) EXPECT_EQ(Decoded(clip, i), 0.0f);
}

}  // namespace
