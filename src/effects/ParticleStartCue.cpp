#include "effects/ParticleStartCue.hpp"

#include <cassert>
#include <vector>

#include "platform/audio/SoundPlayer.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/ParticleSystem.hpp"

namespace effects {

void ParticleStartCue::Awake() {
  m_root = GetComponent<platform::ParticleSystem>();
  m_sound = GetComponent<platform::SoundPlayer>();
  assert(m_root && m_sound && "ParticleStartCue needs a ParticleSystem and a SoundPlayer on its object");
  gameObject().GetComponentsInChildren(m_parts, true);
  std::erase(m_parts, m_root);
}

// Late, so a start from any update of this frame is heard in the same frame.
void ParticleStartCue::LateUpdate() {
  const bool playing = m_root->IsPlaying();
  if (playing && !m_wasPlaying) Cue();
  m_wasPlaying = playing;
}

void ParticleStartCue::Cue() {
  for (platform::ParticleSystem* part : m_parts) part->Play();
  m_sound->Play();
}

}  // namespace effects
