#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/ClipWorker.hpp"
#include "platform/audio/Mixer.hpp"

namespace platform {

class Log;
class World;

// The engine's audio service: owns every clip and a fixed pool of voices, and drives the backend.
// Main loop only. Time is real time (time scale does not slow sound), advanced once per frame.
class Audio {
 public:
  struct PlayDesc {
    float volume = 1;  // 0..1
    bool loop = false;
    float fadeInSeconds = 0;
  };
  // A checked handle on one playing sound: stale once its voice is reused.
  struct Voice {
    int slot = -1;
    uint32_t generation = 0;
  };

  Audio(World& world, std::unique_ptr<AudioBackend> backend);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // The world's audio, installed with the engine (platform::InstallEngine).
  static Audio& Of(World& world);
  // The device, or the silent backend with one log line saying why sound is off.
  static std::unique_ptr<AudioBackend> OpenBackend(bool wantDevice, Log& log);

  const AudioClip& AddClip(std::string name, std::vector<float> samples);
  // A clip rendered in the background on first use (or Prepare), never on a silent backend.
  const AudioClip& AddClip(std::string name, int frames, AudioClip::Renderer renderer);
  void Prepare(const AudioClip& clip);
  const AudioClip* FindClip(const std::string& name) const;

  // A deferred clip that is not rendered yet starts as soon as it is; it counts as playing meanwhile.
  Voice Play(const AudioClip& clip, const PlayDesc& desc);
  void Stop(Voice voice, float fadeOutSeconds = 0);
  void SetVolume(Voice voice, float volume);
  bool IsPlaying(Voice voice) const;

  AudioBackend& backend() { return *backend_; }
  double time() const { return time_; }
  void Advance(float realSeconds);

 private:
  struct Slot {
    uint32_t generation = 0;
    const AudioClip* clip = nullptr;
    PlayDesc desc;
    double startTime = 0;
    double endTime = 0;    // when a one-shot ends; a loop never does
    double quietAt = 0;    // when a stopped voice has faded out
    bool pending = false;  // waiting for its clip to be rendered
    bool stopped = false;
  };
  const Slot* Live(Voice voice) const;
  Slot* Live(Voice voice);
  bool Busy(const Slot& slot) const;
  int ChooseSlot() const;
  void StartInMixer(int index, Slot& slot);
  void Send(bool accepted);
  void Record(PlayRecord::Event event, const Slot& slot, float volume);

  World& world_;
  int hook_ = 0;
  double time_ = 0;
  std::vector<std::unique_ptr<AudioClip>> clips_;
  std::array<Slot, Mixer::kVoices> slots_{};
  ClipWorker worker_;
  std::unique_ptr<AudioBackend> backend_;
};

}  // namespace platform
