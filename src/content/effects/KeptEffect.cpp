/*
 * Turns a look from a template into a permanent child of another object, stripped of its automatic
 * start and its self-removal. CueSound can then take the system returned here and give its object
 * a sound player and a start cue.
 */
#include "content/effects/KeptEffect.hpp"

#include <vector>

#include "content/ui/ButtonSounds.hpp"
#include "effects/ParticleStartCue.hpp"
#include "platform/audio/SoundPlayer.hpp"
#include "platform/render/ParticleSystem.hpp"

namespace content::effects {

platform::ParticleSystem& KeptEffect(platform::Scene& s, platform::GameObject& parent,
                                     const platform::Template& look, const std::string& name,
                                     platform::Vec3 at) {
  platform::GameObject& effect = s.Instantiate(look, &parent);
  effect.SetName(name);
  effect.transform().SetLocalPosition(at);
  std::vector<platform::ParticleSystem*> systems;
  effect.GetComponentsInChildren(systems, true);
  // The whole tree is treated, because a one-shot look sets kDestroy on its root and would be gone
  // after its first play.
  for (platform::ParticleSystem* system : systems) {
    system->playOnAwake = false;
    system->stopAction = platform::ParticleSystem::StopAction::kNone;
  }
  // The look must carry a particle system on its root, not only on children.
  return *effect.GetComponent<platform::ParticleSystem>();
}

void CueSound(platform::ParticleSystem& system, const platform::AudioClip& sound) {
  platform::GameObject& effect = system.gameObject();
  auto& player = effect.AddComponent<platform::SoundPlayer>();
  player.clip = &sound;
  player.volume = ui::StoredSEVolume(effect.scene().world());
  effect.AddComponent<::effects::ParticleStartCue>();
}

}  // namespace content::effects
