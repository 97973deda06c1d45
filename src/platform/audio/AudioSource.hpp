#pragma once
#include <string_view>

#include "platform/audio/Audio.hpp"
#include "platform/core/Component.hpp"

namespace platform {

class AudioClip;

// What the sound player and the music player share: an own clip set in the scene, played when the
// component is enabled if asked to, stopped when it is disabled, and its volume followed from the
// next frame on. The two differ in looping, fading and one-shots.
class AudioSource : public Component {
 public:
  // Set in the scene.
  const AudioClip* clip = nullptr;
  float volume = 1;  // 0..1; a change applies to what is playing from the next frame on
  bool playOnAwake = false;

  // Plays `clip` from its start, replacing (fading over from) this source's own clip if it plays.
  void Play();
  // Stops (fades out) the own clip.
  virtual void Stop();
  // Whether the own clip is playing.
  bool IsPlaying() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 protected:
  // `kind` names the component in the log.
  explicit AudioSource(std::string_view kind) : kind_(kind) {}
  virtual bool Loops() const = 0;
  // Seconds over which the own clip fades in and out; 0 cuts.
  virtual float FadeSeconds() const = 0;
  // Sets the new volume on everything this source plays.
  virtual void ApplyVolume(float newVolume);
  // The world's audio, also for a source told to play before its object was ever active.
  Audio& audio();

 private:
  std::string_view kind_;
  Audio* audio_ = nullptr;
  Audio::Voice own_;
  float appliedVolume_ = 1;
};

}  // namespace platform
