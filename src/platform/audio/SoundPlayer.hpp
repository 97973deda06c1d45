#pragma once
#include <array>

#include "platform/audio/AudioSource.hpp"

namespace platform {

// An object's sound source: its own clip, played and stopped, plus one-shots of any clip over
// whatever plays. Stops everything when disabled.
class SoundPlayer : public AudioSource {
 public:
  // Set in the scene.
  bool loop = false;

  SoundPlayer() : AudioSource("SoundPlayer") {}

  // Stops the own clip and the one-shots.
  void Stop() override;
  // Plays `shot` once at volume × `volumeScale`, leaving the own clip alone.
  void PlayOneShot(const AudioClip& shot, float volumeScale = 1);

 protected:
  bool Loops() const override { return loop; }
  float FadeSeconds() const override { return 0; }
  void ApplyVolume(float newVolume) override;

 private:
  // One-shots beyond this many at once still play but no longer follow volume changes or Stop.
  static constexpr size_t kTrackedShots = 8;
  struct Shot {
    Audio::Voice voice;
    float scale = 1;
  };

  std::array<Shot, kTrackedShots> shots_{};
  size_t nextShot_ = 0;
};

}  // namespace platform
