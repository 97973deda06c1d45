#pragma once

namespace platform {
class AudioClip;
class Scene;
class SoundPlayer;
}  // namespace platform

namespace dungeon {

// A puzzle's sounds, set in the scene and each optional (a scene without them plays the puzzle
// silently), played through the scene's sound-effect player (the object tagged "SEAudio").
struct SwitchSounds {
  const platform::AudioClip* press = nullptr;  // a switch struck
  const platform::AudioClip* move = nullptr;   // the puzzle's object moving
  const platform::AudioClip* solve = nullptr;  // the puzzle solved

  // Finds the sound-effect player; none in a scene without one.
  void Bind(const platform::Scene& scene);
  void Play(const platform::AudioClip* clip) const;

 private:
  platform::SoundPlayer* player_ = nullptr;
};

}  // namespace dungeon
