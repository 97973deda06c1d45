#include "platform/audio/SoundPlayer.hpp"

#include "platform/core/World.hpp"

namespace platform {

void SoundPlayer::Awake() {
  appliedVolume_ = volume;
}

Audio& SoundPlayer::audio() {
  if (!audio_) audio_ = &Audio::Of(world());
  return *audio_;
}

void SoundPlayer::OnEnable() {
  if (playOnAwake && clip) Play();
}

void SoundPlayer::OnDisable() {
  Stop();
}

void SoundPlayer::Play() {
  if (!clip) {
    log().Error("SoundPlayer on \"" + gameObject().name() + "\": Play without a clip");
    return;
  }
  audio().Stop(own_);
  own_ = audio().Play(*clip, Audio::PlayDesc{volume, loop, 0});
  appliedVolume_ = volume;
}

void SoundPlayer::Stop() {
  audio().Stop(own_);
  for (Shot& shot : shots_) audio().Stop(shot.voice);
}

void SoundPlayer::PlayOneShot(const AudioClip& shot, float volumeScale) {
  shots_[nextShot_] = Shot{audio().Play(shot, Audio::PlayDesc{volume * volumeScale, false, 0}), volumeScale};
  nextShot_ = (nextShot_ + 1) % kTrackedShots;
}

bool SoundPlayer::IsPlaying() const {
  return audio_ && audio_->IsPlaying(own_);
}

void SoundPlayer::LateUpdate() {
  if (volume == appliedVolume_) return;
  appliedVolume_ = volume;
  audio().SetVolume(own_, volume);
  for (const Shot& shot : shots_) audio().SetVolume(shot.voice, volume * shot.scale);
}

}  // namespace platform
