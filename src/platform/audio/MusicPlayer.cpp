/*
 * Plays one looping track, fading over fadeSeconds at each start and stop, and passes a changed
 * volume on from LateUpdate.
 */
#include "platform/audio/MusicPlayer.hpp"

#include "platform/core/World.hpp"

namespace platform {

void MusicPlayer::Awake() {
  appliedVolume_ = volume;
}

Audio& MusicPlayer::audio() {
  if (!audio_) audio_ = &Audio::Of(world());
  return *audio_;
}

void MusicPlayer::OnEnable() {
  if (playOnAwake && clip) Play();
}

void MusicPlayer::OnDisable() {
  Stop();
}

void MusicPlayer::Play() {
  if (!clip) {
    log().Error("MusicPlayer on \"" + gameObject().name() + "\": Play without a clip");
    return;
  }
  // Stopped first because track_ is about to be overwritten; the old track fades out while the new
  // one fades in.
  audio().Stop(track_, fadeSeconds);
  track_ = audio().Play(*clip, Audio::PlayDesc{volume, true, fadeSeconds});
  appliedVolume_ = volume;
}

void MusicPlayer::Stop() {
  audio().Stop(track_, fadeSeconds);
}

bool MusicPlayer::IsPlaying() const {
  return audio_ && audio_->IsPlaying(track_);
}

void MusicPlayer::LateUpdate() {
  if (volume == appliedVolume_) return;
  appliedVolume_ = volume;
  audio().SetVolume(track_, volume);
}

}  // namespace platform
