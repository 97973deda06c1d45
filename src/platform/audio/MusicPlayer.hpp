#pragma once
#include "platform/audio/Audio.hpp"
#include "platform/core/Component.hpp"

namespace platform {

class AudioClip;

// A scene's music: one looping track at a time. Starting a track fades it in while the one
// before fades out; stopping fades out. Stops when disabled.
class MusicPlayer : public Component {
 public:
  // Set in the scene.
  const AudioClip* clip = nullptr;
  float volume = 1;  // 0..1; a change applies from the next frame on
  bool playOnAwake = false;
  float fadeSeconds = 0.6f;  // length of the cross-fade

  // Plays `clip` from its start, fading over from whatever played.
  void Play();
  void Stop();
  bool IsPlaying() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  // The world's audio, also for a player told to play before its object was ever active.
  Audio& audio();
  Audio* audio_ = nullptr;
  Audio::Voice track_;
  float appliedVolume_ = 1;
};

}  // namespace platform
