#pragma once
#include <string>

namespace platform {

class AudioClip;
class Mixer;

// What the game asked the audio to do, as it asked: kept by the silent backend for tests.
struct PlayRecord {
  enum class Event { kStart, kStop };
  Event event = Event::kStart;
  const AudioClip* clip = nullptr;  // owned by the Audio service, alive as long as it is
  float volume = 1;                 // 0..1, the voice's gain
  bool loop = false;
  double time = 0;  // seconds of audio time (real time since the audio started)
};

// Where the mixed sound goes: a device, or nowhere.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // The mixer that is heard, or null when nothing is: clips are then never rendered and voices
  // only keep time.
  virtual Mixer* mixer() = 0;
  // Every start and stop, in order.
  virtual void Record(const PlayRecord& record) = 0;
  virtual std::string Describe() const = 0;
};

}  // namespace platform
