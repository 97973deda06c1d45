/*
 * Opens the default output with a callback that has the mixer fill SDL's buffer directly. The
 * mixer lives inside the device object and SDL holds that object's address, so the object must not
 * move while the device is open.
 */
#include "platform/audio/SdlAudioDevice.hpp"

#include "platform/audio/AudioClip.hpp"

namespace platform {
namespace {

// Frames per callback: about 10.7 ms at 48 kHz, short enough for hits to feel immediate.
constexpr Uint16 kCallbackFrames = 512;

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
  SDL_AudioSpec want{};
  want.freq = AudioClip::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = AudioClip::kChannels;
  want.samples = kCallbackFrames;
  want.callback = &SdlAudioDevice::Callback;
  want.userdata = device.get();
  // The last argument allows no changes to the format, so SDL converts where needed and the
  // callback can rely on float stereo.
  device->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &device->spec_, 0);
  if (device->device_ == 0) {
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // SDL opens a device paused; callbacks begin only here, once the object is fully set up.
  SDL_PauseAudioDevice(device->device_, 0);
  return device;
}

SdlAudioDevice::~SdlAudioDevice() {
  // Closing the device ends the callbacks before mixer_, which they use, is destroyed.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudioDevice::Describe() const {
  const char* driver = SDL_GetCurrentAudioDriver();
  return std::string("audio: ") + (driver ? driver : "?") + ", " + std::to_string(spec_.freq) + " Hz, " +
         std::to_string(spec_.samples) + " frames per callback";
}

void SdlAudioDevice::Callback(void* self, Uint8* stream, int bytes) {
  auto* device = static_cast<SdlAudioDevice*>(self);
  // A stereo float frame is 8 bytes, so 4096 bytes are 512 frames.
  device->mixer_.Render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float) * 2));
}

}  // namespace platform
