/*
 * Checks the synthesizer by reading the floats it puts out, two to a frame, left then right.
 * Render turns a whole Sound, its layers and a peak level, into a new buffer. Mix and MixLooped
 * instead write a single layer into a buffer that the test has sized and zeroed, from a given
 * frame and with a given gain.
 */
#include "platform/audio/Synth.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/audio/AudioClip.hpp"

namespace {

using platform::Synth;
using platform::SynthLayer;
using platform::Wave;

// One layer with a filter sweep, drive and vibrato, one of delayed and panned noise, one with
// frequency modulation: between them they give the changes tried below something to act on.
Synth::Sound Rich() {
  SynthLayer tone;
  tone.wave = Wave::kSaw;
  tone.hz = 220;
  tone.endHz = 440;
  tone.lowPassHz = 3000;
  tone.lowPassEndHz = 500;
  tone.drive = 2;
  tone.vibratoHz = 5;
  tone.vibratoCents = 30;
  SynthLayer noise;
  noise.wave = Wave::kNoise;
  noise.highPassHz = 2000;
  noise.delay = 0.05f;
  noise.pan = 0.5f;
  SynthLayer bell;
  bell.fmRatio = 3.5f;
  bell.fmIndex = 2;
  return Synth::Sound{{tone, noise, bell}, 0.7f};
}

TEST(Synth, SameParametersGiveIdenticalSamples) {
  EXPECT_EQ(Synth::Render(Rich()), Synth::Render(Rich()));
}

TEST(Synth, EachParameterChangesTheSamples) {
  const auto base = Synth::Render(Rich());
  const std::function<void(Synth::Sound&)> changes[] = {
      [](Synth::Sound& s) { s.layers[0].hz = 230; },
      [](Synth::Sound& s) { s.layers[0].wave = Wave::kSquare; },
      [](Synth::Sound& s) { s.layers[0].endHz = 300; },
      [](Synth::Sound& s) { s.layers[0].lowPassHz = 2000; },
      [](Synth::Sound& s) { s.layers[0].drive = 1; },
      [](Synth::Sound& s) { s.layers[1].seed = 2; },
      [](Synth::Sound& s) { s.layers[1].pan = -0.5f; },
      [](Synth::Sound& s) { s.layers[1].highPassHz = 1000; },
      [](Synth::Sound& s) { s.layers[2].fmIndex = 1; },
      [](Synth::Sound& s) { s.layers[0].envelope.attack = 0.02f; },
      [](Synth::Sound& s) { s.layers[0].vibratoCents = 10; },
      [](Synth::Sound& s) { s.layers[2].wave = Wave::kTriangle; },
  };
  int index = 0;
  for (const auto& change : changes) {
    // A fresh sound for each change, so that none adds to the one before and a parameter that is
    // ignored leaves the samples equal to the base.
    Synth::Sound sound = Rich();
    change(sound);
    EXPECT_NE(Synth::Render(sound), base) << "change " << index++;
  }
}

TEST(Synth, LengthIsTheLongestLayerAndThePeakIsAsAsked) {
  Synth::Sound sound = Rich();
  sound.layers[1].hold = 0.5f;  // 0.05 delay + 0.5 hold + 0.1 release
  const auto samples = Synth::Render(sound);
  // Two floats a frame, with a part frame rounded up. This size relies on Seconds() itself, so the
  // next check pins that to a figure worked out by hand.
  EXPECT_EQ(samples.size(), 2u * static_cast<size_t>(std::ceil(sound.layers[1].Seconds() *
                                                               platform::AudioClip::kSampleRate)));
  EXPECT_NEAR(sound.layers[1].Seconds(), 0.65f, 1e-6f);
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  EXPECT_NEAR(peak, 0.7f, 1e-5f);
}

TEST(Synth, StartsAndEndsAtSilenceSoThereIsNoClick) {
  SynthLayer square;
  square.wave = Wave::kSquare;
  square.envelope.release = 0;  // ends abruptly: the edge fade must catch it
  const auto samples = Synth::Render(Synth::Sound{{square}, 0.8f});
  EXPECT_LT(std::fabs(samples[0]), 1e-3f);
  EXPECT_LT(std::fabs(samples[samples.size() - 1]), 1e-3f);
  EXPECT_LT(std::fabs(samples[samples.size() - 2]), 1e-3f);
}

TEST(Synth, FollowsTheEnvelope) {
  SynthLayer tone;
  tone.hz = 1000;
  tone.hold = 0.2f;
  tone.envelope = {0.05f, 0.05f, 0.5f, 0.1f};
  std::vector<float> stereo(2 * 48000, 0.0f);
  Synth::Mix(tone, stereo, 0, 1.0f);
  // Loudest sample of the millisecond around each time, compared with the envelope there.
  for (float t : {0.025f, 0.05f, 0.15f, 0.25f}) {
    const int from = static_cast<int>(t * 48000) - 24;
    float peak = 0;
    // At 1000 Hz a cycle is 48 frames, so the window holds a whole one and meets its crest
    // whatever the phase; for t = 0.025 it covers frames 1176 to 1223.
    for (int i = from; i < from + 48; ++i)
      peak = std::max(peak, std::fabs(stereo[2 * static_cast<size_t>(i)]));
    EXPECT_NEAR(peak, tone.envelope.At(t, tone.hold), 0.03f) << "at " << t << " s";
  }
  // Frame 16000 is 0.33 s in, past the 0.2 s hold and 0.1 s release, so the buffer keeps its zero.
  EXPECT_EQ(stereo[2 * 16000], 0.0f);
}

TEST(Synth, PanMovesTheSoundBetweenTheChannels) {
  SynthLayer left;
  left.pan = -1;
  std::vector<float> stereo(2 * 4800, 0.0f);
  Synth::Mix(left, stereo, 0, 1.0f);
  float l = 0, r = 0;
  for (size_t i = 0; i < stereo.size(); i += 2) {
    l = std::max(l, std::fabs(stereo[i]));
    r = std::max(r, std::fabs(stereo[i + 1]));
  }
  EXPECT_GT(l, 0.5f);
  EXPECT_LT(r, 1e-5f);
}

TEST(Synth, LoopedMixWrapsPastTheEndAndPlainMixCuts) {
  SynthLayer tone;
  tone.hold = 0.01f;
  tone.envelope.release = 0.01f;  // 960 frames from frame 4700: 860 of them wrap
  std::vector<float> plain(2 * 4800, 0.0f);
  std::vector<float> looped(2 * 4800, 0.0f);
  Synth::Mix(tone, plain, 4700, 1.0f);
  Synth::MixLooped(tone, looped, 4700, 1.0f);
  // Looped, frame 500 holds the layer's own frame 500 + 4800 - 4700 = 600, in the release after
  // 480 held frames; the plain mix stops at frame 4799.
  EXPECT_EQ(plain[2 * 500], 0.0f);
  EXPECT_NE(looped[2 * 500], 0.0f);
  EXPECT_EQ(plain[2 * 4750], looped[2 * 4750]);
}

TEST(Synth, NormalizeLeavesSilenceAlone) {
  std::vector<float> silence(64, 0.0f);
  // Scaling by 0.7 over a peak of zero would turn the samples into NaN, which the comparison with
  // zero also catches.
  Synth::Normalize(silence, 0.7f);
  EXPECT_TRUE(std::all_of(silence.begin(), silence.end(), [](float s) { return s == 0.0f; }));
}

}  // namespace
