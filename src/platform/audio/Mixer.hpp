#pragma once
#include <array>
#include <cstdint>

#include "platform/audio/SpscQueue.hpp"

namespace platform {

class AudioClip;

// Sums a fixed pool of voices into interleaved stereo, clamped to -1..1. The main loop sends
// commands; the audio callback renders. Render never allocates, locks or waits.
class Mixer {
 public:
  static constexpr int kVoices = 32;
  // Volume changes glide over this long so sliders do not crackle; seconds.
  static constexpr float kGainGlideSeconds = 0.03f;

  struct Start {
    const AudioClip* clip = nullptr;  // must be ready
    float gain = 1;
    bool loop = false;
    float fadeInSeconds = 0;
  };

  // Main loop. False when the command queue is full (the audio thread has stalled).
  bool StartVoice(int voice, const Start& start);
  bool StopVoice(int voice, float fadeOutSeconds);
  bool SetVoiceGain(int voice, float gain);

  // Audio thread: fills `frames` stereo frames.
  void Render(float* stereo, int frames);

 private:
  enum class Kind : uint8_t { kStart, kStop, kGain };
  struct Command {
    Kind kind = Kind::kStart;
    int voice = 0;
    Start start;
    float seconds = 0;
  };
  struct Voice {
    const int16_t* samples = nullptr;
    int channels = 2;  // samples a frame: one is heard on both sides
    float scale = 0;   // the clip's worth of one sample step
    int64_t frames = 0;
    int64_t position = 0;
    bool loop = false;
    float gain = 0;
    float target = 0;
    float step = 0;  // gain change per frame while gliding
    bool stopAtSilence = false;
  };

  void Apply(const Command& command);
  void Glide(Voice& voice, float target, float seconds);
  void MixVoice(Voice& voice, float* stereo, int frames);

  SpscQueue<Command, 256> commands_;
  std::array<Voice, kVoices> voices_{};
};

}  // namespace platform
