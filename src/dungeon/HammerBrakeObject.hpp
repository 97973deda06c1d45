#pragma once
#include <string>

#include "platform/core/Component.hpp"

namespace platform {
class AudioClip;
class ParticleSystem;
class SoundPlayer;
}  // namespace platform

namespace dungeon {

struct ObstacleParts;

// An obstacle only the hammer breaks (its hit volume tagged "Hammer"), for good when m_KeyActive.
class HammerBrakeObject : public platform::Component {
 public:
  // Set in the scene.
  platform::GameObject* m_BreakObj = nullptr;
  platform::ParticleSystem* m_Ef = nullptr;
  bool m_KeyActive = true;
  std::string m_Key;
  const platform::AudioClip* m_DamegeSE = nullptr;

  // Found on creation: the object tagged "SEAudio"'s player.
  platform::SoundPlayer* m_audio = nullptr;

  void Awake() override;
  void OnTriggerEnter(platform::Collider& other) override;

 private:
  ObstacleParts Parts() const;
};

}  // namespace dungeon
