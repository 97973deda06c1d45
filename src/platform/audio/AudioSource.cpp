/*
 * Keeps one voice for the component's own clip and drives it from the component's lifecycle. Play
 * replaces that voice, and LateUpdate sends a volume only when it differs from the last one
 * applied.
 */
#include "platform/audio/AudioSource.hpp"

#include <string>

#include "platform/core/World.hpp"

namespace platform {

void AudioSource::Awake() {
  appliedVolume_ = volume;
}

Audio& AudioSource::audio() {
  if (!audio_) audio_ = &Audio::Of(world());
  return *audio_;
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::Play() {
  if (!clip) {
    log().Error(std::string(kind_) + " on \"" + gameObject().name() + "\": Play without a clip");
    return;
  }
  // The old voice is stopped before own_ is overwritten, because its handle is lost after that.
  audio().Stop(own_, FadeSeconds());
  own_ = audio().Play(*clip, Audio::PlayDesc{volume, Loops(), FadeSeconds()});
  appliedVolume_ = volume;
}

void AudioSource::Stop() {
  audio().Stop(own_, FadeSeconds());
}

bool AudioSource::IsPlaying() const {
  // audio_ stays null until audio() is first called, so nothing can have been played before then.
  return audio_ && audio_->IsPlaying(own_);
}

void AudioSource::LateUpdate() {
  if (volume == appliedVolume_) return;
  appliedVolume_ = volume;
  ApplyVolume(volume);
}

void AudioSource::ApplyVolume(float newVolume) {
  audio().SetVolume(own_, newVolume);
}

}  // namespace platform
