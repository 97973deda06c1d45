#pragma once
#include "platform/audio/AudioSource.hpp"

namespace platform {

// A scene's music: one looping track at a time. Starting a track fades it in while the one
// before fades out; stopping fades out. Stops when disabled.
class MusicPlayer : public AudioSource {
 public:
  // Set in the scene.
  float fadeSeconds = 0.6f;  // length of the cross-fade

  MusicPlayer() : AudioSource("MusicPlayer") {}

 protected:
  bool Loops() const override { return true; }
  float FadeSeconds() const override { return fadeSeconds; }
};

}  // namespace platform
