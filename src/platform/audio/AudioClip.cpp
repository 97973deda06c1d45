#include "platform/audio/AudioClip.hpp"

#include <cassert>

namespace platform {

AudioClip::AudioClip(int id, std::string name, std::vector<float> samples)
    : id_(id),
      name_(std::move(name)),
      frames_(static_cast<int>(samples.size() / kChannels)),
      samples_(std::move(samples)),
      ready_(true) {
  assert(samples_.size() % kChannels == 0 && "AudioClip: samples must be whole stereo frames");
}

AudioClip::AudioClip(int id, std::string name, int frames, Renderer renderer)
    : id_(id), name_(std::move(name)), frames_(frames), renderer_(std::move(renderer)) {
  assert(renderer_ && "AudioClip: a deferred clip needs a renderer");
}

std::span<const float> AudioClip::samples() const {
  if (!ready()) return {};
  return samples_;
}

void AudioClip::Render() {
  if (ready()) return;
  samples_ = renderer_();
  samples_.resize(static_cast<size_t>(frames_) * kChannels, 0.0f);
  renderer_ = nullptr;
  ready_.store(true, std::memory_order_release);
}

}  // namespace platform
