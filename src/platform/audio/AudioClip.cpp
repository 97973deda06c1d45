/*
 * Packs float stereo into 16-bit samples, either at construction or later from a stored renderer.
 * Both routes end in Keep, which picks the scale and then drops the second channel if it adds
 * nothing.
 */
#include "platform/audio/AudioClip.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace platform {

AudioClip::AudioClip(int id, std::string name, std::vector<float> samples)
    : id_(id), name_(std::move(name)), frames_(static_cast<int>(samples.size() / kChannels)), ready_(true) {
  assert(samples.size() % kChannels == 0 && "AudioClip: samples must be whole stereo frames");
  Keep(samples);
}

AudioClip::AudioClip(int id, std::string name, int frames, Renderer renderer)
    : id_(id), name_(std::move(name)), frames_(frames), renderer_(std::move(renderer)) {
  assert(renderer_ && "AudioClip: a deferred clip needs a renderer");
}

// The loudest sample lands on 32767: with a peak of 0.5, a sample of 0.1 is stored as 6553.
// Silence has no peak, so it takes a fixed scale instead of dividing by zero.
void AudioClip::Keep(const std::vector<float>& samples) {
  float peak = 0;
  for (const float s : samples) peak = std::max(peak, std::abs(s));
  constexpr float kFull = 32767;
  scale_ = peak > 0 ? peak / kFull : 1 / kFull;
  samples_.resize(samples.size());
  for (size_t i = 0; i < samples.size(); ++i)
    samples_[i] = static_cast<int16_t>(std::lround(samples[i] / scale_));
  KeepOneChannelIfBothAreTheSame();
}

void AudioClip::KeepOneChannelIfBothAreTheSame() {
  for (size_t i = 0; i < samples_.size(); i += kChannels)
    if (samples_[i] != samples_[i + 1]) return;
  // Packing in place works because the read index is never behind the write index.
  for (size_t frame = 0; frame < samples_.size() / kChannels; ++frame)
    samples_[frame] = samples_[frame * kChannels];
  samples_.resize(samples_.size() / kChannels);
  samples_.shrink_to_fit();
  channels_ = 1;
}

std::span<const int16_t> AudioClip::samples() const {
  if (!ready()) return {};
  return samples_;
}

void AudioClip::Render() {
  if (ready()) return;
  std::vector<float> rendered = renderer_();
  rendered.resize(static_cast<size_t>(frames_) * kChannels, 0.0f);
  Keep(rendered);
  renderer_ = nullptr;
  // Release pairs with the acquire in ready(): a thread that sees true also sees the samples,
  // scale and channel count, so this must stay the last write.
  ready_.store(true, std::memory_order_release);
}

}  // namespace platform
