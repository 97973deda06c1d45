/*
 * Checks the mixer by starting voices on numbered slots and rendering blocks of interleaved left
 * and right samples. Each Render carries on where the last one stopped, so a test can play a
 * while, change a voice and look at the next block. Voices point at their clips, which therefore
 * have to outlive the rendering. Most tests use clips of constant level, so that any change in the
 * output comes from gain, fade or the voice ending.
 */
#include "platform/audio/Mixer.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/AudioClip.hpp"

namespace {

using platform::AudioClip;
using platform::Mixer;

AudioClip Constant(float level, int frames) {
  return AudioClip(0, "constant", std::vector<float>(2 * static_cast<size_t>(frames), level));
}

std::vector<float> Render(Mixer& mixer, int frames) {
  // Filled with 99, far outside the clamped range, so a sample the mixer fails to write shows up
  // in the checks.
  std::vector<float> out(2 * static_cast<size_t>(frames), 99.0f);
  mixer.Render(out.data(), frames);
  return out;
}

// A clip kept in one channel sounds on both sides; a stereo one keeps its sides apart.
TEST(Mixer, PlaysAOneChannelClipOnBothSides) {
  Mixer mixer;
  const AudioClip centred = Constant(0.5f, 8);
  const AudioClip leftOnly(1, "left", {0.25f, 0, 0.25f, 0, 0.25f, 0, 0.25f, 0});
  ASSERT_EQ(centred.channels(), 1);
  ASSERT_EQ(leftOnly.channels(), 2);
  // The fields are clip, gain, loop and fade-in seconds. On the left the two clips add up to 0.5 +
  // 0.25, on the right the second one adds nothing.
  mixer.StartVoice(0, {&centred, 1, false, 0});
  mixer.StartVoice(1, {&leftOnly, 1, false, 0});
  const auto out = Render(mixer, 4);
  for (size_t frame = 0; frame < 4; ++frame) {
    EXPECT_FLOAT_EQ(out[2 * frame], 0.75f) << frame;
    EXPECT_FLOAT_EQ(out[2 * frame + 1], 0.5f) << frame;
  }
}

TEST(Mixer, SilentWithNothingPlaying) {
  Mixer mixer;
  for (float s : Render(mixer, 64)) EXPECT_EQ(s, 0.0f);
}

TEST(Mixer, SumsVoicesWithTheirGainsAndClamps) {
  struct Case {
    float a, gainA, b, gainB, expected;
  };
  // The third row sums to 1.5 and the fourth to -1.5, and both are held at full scale. The last
  // shows that a gain of 0 mutes one voice without touching the other.
  const Case cases[] = {
      {0.25f, 1.0f, 0.5f, 1.0f, 0.75f},  {0.5f, 0.5f, 0.5f, 0.5f, 0.5f},   {0.8f, 1.0f, 0.7f, 1.0f, 1.0f},
      {-0.8f, 1.0f, -0.7f, 1.0f, -1.0f}, {0.5f, 0.0f, -0.2f, 1.0f, -0.2f},
  };
  for (const Case& c : cases) {
    Mixer mixer;
    const AudioClip a = Constant(c.a, 100);
    const AudioClip b = Constant(c.b, 100);
    mixer.StartVoice(0, {&a, c.gainA, false, 0});
    mixer.StartVoice(5, {&b, c.gainB, false, 0});
    for (float s : Render(mixer, 50)) ASSERT_FLOAT_EQ(s, c.expected) << c.a << " + " << c.b;
  }
}

TEST(Mixer, AOneShotEndsAndALoopWrapsAround) {
  Mixer mixer;
  std::vector<float> ramp;
  for (int i = 0; i < 4; ++i) ramp.insert(ramp.end(), {0.1f * static_cast<float>(i + 1), 0.0f});
  const AudioClip clip(0, "ramp", ramp);
  mixer.StartVoice(0, {&clip, 1, false, 0});
  mixer.StartVoice(1, {&clip, 1, true, 0});
  const auto out = Render(mixer, 10);
  // For four frames both voices play, so the ramp is doubled. Then the one-shot is over and the
  // loop goes on alone from 0.1, wrapping again at frame 8.
  const float expected[] = {0.2f, 0.4f, 0.6f, 0.8f, 0.1f, 0.2f, 0.3f, 0.4f, 0.1f, 0.2f};
  // Within a 16-bit step of the clip's peak: clips are kept at 16 bits.
  for (int i = 0; i < 10; ++i)
    EXPECT_NEAR(out[2 * static_cast<size_t>(i)], expected[i], 2e-5f) << "frame " << i;
}

TEST(Mixer, StopFadesOutThenTheVoiceIsFree) {
  Mixer mixer;
  const AudioClip clip = Constant(0.5f, 48000);
  mixer.StartVoice(3, {&clip, 1, true, 0});
  Render(mixer, 10);
  mixer.StopVoice(3, 0.001f);  // 48 frames
  const auto out = Render(mixer, 100);
  // Index 2 * 10 is the left sample of frame 10, inside the 48-frame fade; frames 60 and 99 lie
  // after it.
  EXPECT_LT(out[2 * 10], 0.5f);
  EXPECT_GT(out[2 * 10], 0.0f);
  EXPECT_EQ(out[2 * 60], 0.0f);
  EXPECT_EQ(out[2 * 99], 0.0f);
}

TEST(Mixer, FadeInAndGainChangesGlide) {
  Mixer mixer;
  const AudioClip clip = Constant(1.0f, 48000);
  mixer.StartVoice(0, {&clip, 0.5f, true, 0.01f});  // 480 frames
  auto out = Render(mixer, 480);
  EXPECT_LT(out[0], 0.01f);
  // Halfway through the fade-in, half of the voice's gain of 0.5.
  EXPECT_NEAR(out[2 * 240], 0.25f, 0.01f);
  EXPECT_NEAR(out[2 * 479], 0.5f, 0.01f);
  mixer.SetVoiceGain(0, 1.0f);
  out = Render(mixer, 2 * 1440);
  // The new gain is approached from 0.5 rather than jumped to, and has to be reached exactly by
  // frame 2000.
  EXPECT_LT(out[0], 0.52f);
  EXPECT_FLOAT_EQ(out[2 * 2000], 1.0f);
}

TEST(Mixer, StartingABusyVoiceReplacesIt) {
  Mixer mixer;
  const AudioClip loud = Constant(0.9f, 1000);
  const AudioClip soft = Constant(0.1f, 1000);
  mixer.StartVoice(0, {&loud, 1, true, 0});
  Render(mixer, 10);
  mixer.StartVoice(0, {&soft, 1, true, 0});
  // The very first sample is the new clip alone: the old voice gets no fade-out, which would add
  // up to 0.9 here.
  EXPECT_FLOAT_EQ(Render(mixer, 10)[0], 0.1f);
}

}  // namespace
