#pragma once

namespace platform {
class AudioClip;
class ParticleSystem;
class Scene;
class SoundPlayer;
}  // namespace platform

namespace dungeon {

// What a puzzle lets the player hear and see besides its moves, set in the scene and each
// optional (a scene without them plays the puzzle plainly): sounds through the scene's
// sound-effect player (the object tagged "SEAudio"), and an effect replayed as the object moves.
struct SwitchCues {
  const platform::AudioClip* press = nullptr;  // a switch struck
  const platform::AudioClip* move = nullptr;   // the puzzle's object moving
  const platform::AudioClip* solve = nullptr;  // the puzzle solved
  platform::ParticleSystem* moveEffect = nullptr;

  // Finds the sound-effect player; none in a scene without one.
  void Bind(const platform::Scene& scene);
  void Press() const { Play(press); }
  void Move() const;
  void Solve() const { Play(solve); }

 private:
  void Play(const platform::AudioClip* clip) const;

  platform::SoundPlayer* player_ = nullptr;
};

}  // namespace dungeon
