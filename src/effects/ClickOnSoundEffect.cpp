/*
 * Plays either of two click clips through the SoundPlayer found in Awake.
 */
#include "effects/ClickOnSoundEffect.hpp"

#include <cassert>

#include "platform/audio/SoundPlayer.hpp"

namespace effects {

void ClickOnSoundEffect::Awake() {
  m_audio = GetComponent<platform::SoundPlayer>();
  assert(m_audio && "ClickOnSoundEffect plays through a SoundPlayer on its own object");
}

void ClickOnSoundEffect::BTN_Click() {
  // An unset clip makes the click silent; the check must stay, since the pointer is dereferenced.
  if (m_ClickSE) m_audio->PlayOneShot(*m_ClickSE);
}

void ClickOnSoundEffect::BTN_Click2() {
  if (m_ClickSE2) m_audio->PlayOneShot(*m_ClickSE2);
}

}  // namespace effects
