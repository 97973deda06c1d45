#pragma once
#include <string>

#include "platform/core/Scene.hpp"

namespace platform {
class AudioClip;
class ParticleSystem;
}  // namespace platform

namespace content::effects {

// A copy of `look` kept under `parent` at `at` and replayed by game code each time it is needed:
// it neither starts nor removes itself. Returns its root particle system.
platform::ParticleSystem& KeptEffect(platform::Scene& scene, platform::GameObject& parent,
                                     const platform::Template& look, const std::string& name,
                                     platform::Vec3 at = platform::Vec3(0));

// Plays `sound` at the stored sound-effect volume each time the kept effect `system` starts.
void CueSound(platform::ParticleSystem& system, const platform::AudioClip& sound);

}  // namespace content::effects
