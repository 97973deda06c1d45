#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/audio/AudioBackend.hpp"
#include "platform/audio/Mixer.hpp"

namespace platform {

// The default output device through SDL's audio callback, float stereo at 48 kHz (SDL converts
// when the device wants otherwise). The callback only runs the mixer.
class SdlAudioDevice final : public AudioBackend {
 public:
  // Null with `error` set when SDL has no usable device.
  static std::unique_ptr<SdlAudioDevice> Open(std::string& error);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  Mixer* mixer() override { return &mixer_; }
  void Record(const PlayRecord&) override {}
  std::string Describe() const override;

 private:
  SdlAudioDevice() = default;
  static void Callback(void* self, Uint8* stream, int bytes);

  Mixer mixer_;
  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec spec_{};
};

}  // namespace platform
