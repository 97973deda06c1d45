#pragma once
#include <array>

#include "platform/audio/Audio.hpp"
#include "platform/core/Component.hpp"

namespace platform {

class AudioClip;

// An object's sound source: its own clip, played and stopped, plus one-shots of any clip over
// whatever plays. Stops everything when disabled.
class SoundPlayer : public Component {
 public:
  // Set in the scene.
  const AudioClip* clip = nullptr;
  float volume = 1;  // 0..1; a change applies to what is playing from the next frame on
  bool loop = false;
  bool playOnAwake = false;

  // Plays `clip` from its start, replacing this player's own clip if it plays.
  void Play();
  // Stops the own clip and the one-shots.
  void Stop();
  // Plays `shot` once at volume × `volumeScale`, leaving the own clip alone.
  void PlayOneShot(const AudioClip& shot, float volumeScale = 1);
  // Whether the own clip is playing (one-shots do not count).
  bool IsPlaying() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  // The world's audio, also for a player told to play before its object was ever active.
  Audio& audio();
  // One-shots beyond this many at once still play but no longer follow volume changes or Stop.
  static constexpr size_t kTrackedShots = 8;
  struct Shot {
    Audio::Voice voice;
    float scale = 1;
  };

  Audio* audio_ = nullptr;
  Audio::Voice own_;
  std::array<Shot, kTrackedShots> shots_{};
  size_t nextShot_ = 0;
  float appliedVolume_ = 1;
};

}  // namespace platform
