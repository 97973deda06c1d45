/*
 * Turns layer parameters into samples: Render sizes a buffer with Frames, adds the layers into it,
 * fades the tail and scales the result to the peak. Mix and MixLooped add one layer to the
 * caller's buffer and leave fading and level to the caller. They share MixInto with Render, which
 * makes a fresh LayerVoice per call, so no oscillator, filter or phase state passes from one layer
 * to the next.
 */
#include "platform/audio/Synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/Filter.hpp"

namespace platform {
namespace {

constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr int kFilterUpdateFrames = 32;
// Samples faded out at the end of a rendered sound, in case a layer is cut before its release ends.
constexpr int kEdgeFadeFrames = 96;

// Moves by equal ratios, so 400 to 100 is at 200 when halfway. The ratio needs positive ends;
// otherwise the start value holds. Progress past 1 stays at the end value.
float Sweep(float from, float to, float progress) {
  if (to <= 0 || from <= 0) return from;
  return from * std::pow(to / from, std::clamp(progress, 0.0f, 1.0f));
}

// Runs one layer sample by sample: pitch slide, vibrato, modulation, drive, filters, envelope.
class LayerVoice {
 public:
  explicit LayerVoice(const SynthLayer& layer)
      : layer_(layer),
        oscillator_(layer.wave, layer.seed),
        lowPass_(Filter::Mode::kLowPass),
        highPass_(Filter::Mode::kHighPass),
        length_(layer.envelope.Length(layer.hold)),
        slide_(layer.slideSeconds > 0 ? layer.slideSeconds : length_),
        driveNorm_(layer.drive > 0 ? 1.0f / std::tanh(1.0f + layer.drive) : 1.0f) {}

  int Frames() const { return static_cast<int>(std::ceil(length_ * kRate)); }

  // Frames must come in order from 0: the oscillator, filters and FM phase carry state between
  // calls, and frame 0 sets the cut-offs before the first sample is filtered.
  float Next(int frame) {
    const float t = static_cast<float>(frame) / kRate;
    if (frame % kFilterUpdateFrames == 0) UpdateFilters(t);
    const float level = layer_.envelope.At(t, layer_.hold);
    float sample = oscillator_.Next(Pitch(t, level), kRate);
    // Dividing by tanh(1 + drive) brings a full-scale input of 1 back to exactly 1, so drive
    // changes the shape more than the peak.
    if (layer_.drive > 0) sample = std::tanh(sample * (1.0f + layer_.drive)) * driveNorm_;
    if (layer_.lowPassHz > 0) sample = lowPass_.Process(sample);
    if (layer_.highPassHz > 0) sample = highPass_.Process(sample);
    return sample * level * layer_.gain;
  }

 private:
  float Pitch(float t, float level) {
    float hz = Sweep(layer_.hz, layer_.endHz, t / slide_);
    if (layer_.vibratoCents > 0)
      hz *= std::exp2(layer_.vibratoCents / 1200.0f * std::sin(kTwoPi * layer_.vibratoHz * t));
    if (layer_.fmRatio > 0) {
      const float modulatorHz = hz * layer_.fmRatio;
      // The phase is accumulated rather than computed from t, so it stays continuous while the
      // slide or vibrato changes the modulator pitch.
      fmPhase_ = std::fmod(fmPhase_ + modulatorHz / kRate, 1.0f);
      // With hz 200, ratio 2, index 0.5 and level 0.5 the pitch swings by up to 0.5 * 0.5 * 400 =
      // 100 Hz.
      hz += layer_.fmIndex * level * modulatorHz * std::sin(kTwoPi * fmPhase_);
    }
    return hz;
  }

  void UpdateFilters(float t) {
    const float progress = t / length_;
    if (layer_.lowPassHz > 0)
      lowPass_.SetCutoff(Sweep(layer_.lowPassHz, layer_.lowPassEndHz, progress), layer_.resonance, kRate);
    if (layer_.highPassHz > 0) highPass_.SetCutoff(layer_.highPassHz, layer_.resonance, kRate);
  }

  // A reference, so the layer must outlive the voice.
  const SynthLayer& layer_;
  Oscillator oscillator_;
  Filter lowPass_;
  Filter highPass_;
  // Must stay declared before slide_, which is initialised from it when slideSeconds is 0.
  float length_;
  float slide_;
  float driveNorm_;
  float fmPhase_ = 0;
};

void MixInto(const SynthLayer& layer, std::span<float> stereo, int64_t startFrame, float gain, bool wrap) {
  const int64_t frames = static_cast<int64_t>(stereo.size() / 2);
  if (frames == 0) return;
  // Constant power across the field, unity in both channels at the centre.
  const float angle = (std::clamp(layer.pan, -1.0f, 1.0f) + 1.0f) * std::numbers::pi_v<float> / 4.0f;
  const float left = std::cos(angle) * std::numbers::sqrt2_v<float> * gain;
  const float right = std::sin(angle) * std::numbers::sqrt2_v<float> * gain;
  LayerVoice voice(layer);
  const int64_t first = startFrame + static_cast<int64_t>(std::lround(layer.delay * kRate));
  const int length = voice.Frames();
  for (int i = 0; i < length; ++i) {
    int64_t at = first + i;
    // % keeps the sign of a negative position, hence the second step: with 100 frames, -30 becomes
    // 70.
    if (wrap) at = ((at % frames) + frames) % frames;
    // Runs before the range checks so that a layer starting before the buffer still advances its
    // state and enters mid-sound at frame 0.
    const float sample = voice.Next(i);
    if (at >= frames) break;
    if (at < 0) continue;
    stereo[static_cast<size_t>(2 * at)] += sample * left;
    stereo[static_cast<size_t>(2 * at + 1)] += sample * right;
  }
}

void FadeTail(std::span<float> stereo) {
  const size_t frames = stereo.size() / 2;
  const size_t fade = std::min<size_t>(kEdgeFadeFrames, frames);
  for (size_t i = 0; i < fade; ++i) {
    // The last frame gets 0 and the gain rises going backwards, up to 95/96 for a full-length
    // fade.
    const float g = static_cast<float>(i) / static_cast<float>(fade);
    const size_t at = frames - 1 - i;
    stereo[2 * at] *= g;
    stereo[2 * at + 1] *= g;
  }
}

}  // namespace

int Synth::Frames(const Sound& sound) {
  float seconds = 0;
  for (const auto& layer : sound.layers) seconds = std::max(seconds, layer.Seconds());
  return static_cast<int>(std::ceil(seconds * kRate));
}

std::vector<float> Synth::Render(const Sound& sound) {
  std::vector<float> stereo(2 * static_cast<size_t>(Frames(sound)), 0.0f);
  for (const auto& layer : sound.layers) Mix(layer, stereo, 0, 1.0f);
  // Fading comes first so that the peak is measured on the samples actually returned.
  FadeTail(stereo);
  Normalize(stereo, sound.peak);
  return stereo;
}

void Synth::Mix(const SynthLayer& layer, std::span<float> stereo, int64_t startFrame, float gain) {
  MixInto(layer, stereo, startFrame, gain, false);
}

void Synth::MixLooped(const SynthLayer& layer, std::span<float> stereo, int64_t startFrame, float gain) {
  MixInto(layer, stereo, startFrame, gain, true);
}

void Synth::Normalize(std::span<float> samples, float peak) {
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::fabs(s));
  if (loudest <= 0) return;
  const float scale = peak / loudest;
  for (float& s : samples) s *= scale;
}

}  // namespace platform
