/*
 * Plays a puzzle's clips as one-shots and restarts its move effect; without a bound player the
 * clips are skipped, but Move still plays the effect.
 */
#include "dungeon/SwitchCues.hpp"

#include "platform/audio/SoundPlayer.hpp"
#include "platform/core/Scene.hpp"
#include "platform/render/ParticleSystem.hpp"

namespace dungeon {

void SwitchCues::Bind(const platform::Scene& scene) {
  platform::GameObject* se = scene.FindWithTag("SEAudio");
  player_ = se ? se->GetComponent<platform::SoundPlayer>() : nullptr;
}

void SwitchCues::Move() const {
  Play(move);
  if (moveEffect) moveEffect->Play();
}

void SwitchCues::Play(const platform::AudioClip* clip) const {
  if (player_ && clip) player_->PlayOneShot(*clip);
}

}  // namespace dungeon
