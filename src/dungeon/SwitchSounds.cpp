/*
 * Plays a puzzle's clips through the player that Bind finds; a null clip or a missing player makes
 * Play do nothing.
 */
#include "dungeon/SwitchSounds.hpp"

#include "platform/audio/SoundPlayer.hpp"
#include "platform/core/Scene.hpp"

namespace dungeon {

void SwitchSounds::Bind(const platform::Scene& scene) {
  platform::GameObject* se = scene.FindWithTag("SEAudio");
  player_ = se ? se->GetComponent<platform::SoundPlayer>() : nullptr;
}

void SwitchSounds::Play(const platform::AudioClip* clip) const {
  if (player_ && clip) player_->PlayOneShot(*clip);
}

}  // namespace dungeon
