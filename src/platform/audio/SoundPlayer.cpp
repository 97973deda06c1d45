/*
 * Keeps recent one-shots in a ring of slots, so Stop and volume changes reach them too.
 */
#include "platform/audio/SoundPlayer.hpp"

namespace platform {

void SoundPlayer::Stop() {
  AudioSource::Stop();
  for (Shot& shot : shots_) audio().Stop(shot.voice);
}

void SoundPlayer::PlayOneShot(const AudioClip& shot, float volumeScale) {
  // The ninth one-shot overwrites slot 0, whose voice is then no longer tracked.
  shots_[nextShot_] = Shot{audio().Play(shot, Audio::PlayDesc{volume * volumeScale, false, 0}), volumeScale};
  nextShot_ = (nextShot_ + 1) % kTrackedShots;
}

void SoundPlayer::ApplyVolume(float newVolume) {
  AudioSource::ApplyVolume(newVolume);
  for (const Shot& shot : shots_) audio().SetVolume(shot.voice, newVolume * shot.scale);
}

}  // namespace platform
