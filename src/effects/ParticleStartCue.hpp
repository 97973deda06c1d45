#pragma once
#include <vector>

#include "platform/core/Component.hpp"

namespace platform {
class ParticleSystem;
class SoundPlayer;
}  // namespace platform

namespace effects {

// Game code starts a look by its root particle system only: each time that system starts, this
// starts the systems below it and plays the object's sound with it.
class ParticleStartCue : public platform::Component {
 public:
  void Awake() override;
  void LateUpdate() override;

 private:
  void Cue();

  platform::ParticleSystem* m_root = nullptr;
  platform::SoundPlayer* m_sound = nullptr;
  std::vector<platform::ParticleSystem*> m_parts;
  bool m_wasPlaying = false;
};

}  // namespace effects
