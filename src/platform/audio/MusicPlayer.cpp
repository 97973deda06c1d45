#include "platform/audio/MusicPlayer.hpp"

#include "platform/core/World.hpp"

namespace platform {

void MusicPlayer::Awake() {
  audio_ = &Audio::Of(world());
  appliedVolume_ = volume;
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
  audio_->Stop(track_, fadeSeconds);
  track_ = audio_->Play(*clip, Audio::PlayDesc{volume, true, fadeSeconds});
  appliedVolume_ = volume;
}

void MusicPlayer::Stop() {
  audio_->Stop(track_, fadeSeconds);
}

bool MusicPlayer::IsPlaying() const {
  return audio_ && audio_->IsPlaying(track_);
}

void MusicPlayer::LateUpdate() {
  if (volume == appliedVolume_) return;
  appliedVolume_ = volume;
  audio_->SetVolume(track_, volume);
}

}  // namespace platform
