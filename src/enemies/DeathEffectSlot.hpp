#pragma once
#include <vector>

#include "platform/core/Scene.hpp"

namespace platform {
class ParticleSystem;
}

namespace enemies {

// The death effect of one monster or boss: spawned from its template at the first death, then
// moved and replayed at every later one, so a death in steady play spawns nothing.
class DeathEffectSlot {
 public:
  // Plays the effect 1 unit above `at`, turned 90° about the x axis.
  void Play(platform::Scene& scene, const platform::Template& effect, platform::Vec3 at);

 private:
  platform::Ref<platform::GameObject> m_Object;
  std::vector<platform::ParticleSystem*> m_Systems;  // of m_Object and its children
};

}  // namespace enemies
