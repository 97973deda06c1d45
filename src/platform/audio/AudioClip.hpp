#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// A sound: interleaved stereo at kSampleRate, kept as 16-bit samples scaled to the clip's own peak
// (half the memory of floats, and finer than the output device), and in one channel when both
// sides are sample for sample the same (a centred sound). A clip made from a renderer knows its length
// at once and gets its samples later, on the audio worker (never on the main loop); once ready it
// never changes. The Audio service owns every clip, so a clip outlives every voice playing it.
class AudioClip {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr int kChannels = 2;
  using Renderer = std::function<std::vector<float>()>;

  AudioClip(int id, std::string name, std::vector<float> samples);
  // `frames` is the length the renderer will produce; a renderer's result is cut or padded to it.
  AudioClip(int id, std::string name, int frames, Renderer renderer);

  int id() const { return id_; }
  const std::string& name() const { return name_; }
  int frames() const { return frames_; }
  float seconds() const { return static_cast<float>(frames_) / kSampleRate; }
  bool ready() const { return ready_.load(std::memory_order_acquire); }
  // Empty until ready: channels() samples a frame, one for both sides or left then right. A sample
  // is worth sampleScale() times its value.
  std::span<const int16_t> samples() const;
  int channels() const { return channels_; }
  float sampleScale() const { return scale_; }

  // Runs the renderer once, on one thread (the audio worker, or a test); later calls do nothing.
  void Render();

 private:
  int id_;
  std::string name_;
  int frames_;
  Renderer renderer_;
  void Keep(const std::vector<float>& samples);
  void KeepOneChannelIfBothAreTheSame();

  std::vector<int16_t> samples_;
  int channels_ = kChannels;
  float scale_ = 0;
  std::atomic<bool> ready_{false};
};

}  // namespace platform
