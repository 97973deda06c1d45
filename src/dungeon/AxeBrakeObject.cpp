/*
 * Passes this obstacle's parts to ObstacleBreak on waking and on each trigger contact. Awake finds
 * the audio first, because Parts() reads the members as they stand when called.
 */
#include "dungeon/AxeBrakeObject.hpp"

#include "dungeon/ObstacleBreak.hpp"
#include "platform/physics/Collider.hpp"

namespace dungeon {

ObstacleParts AxeBrakeObject::Parts() const {
  return {m_BreakObj, m_Ef, m_KeyActive, m_Key, m_DamegeSE, m_audio};
}

void AxeBrakeObject::Awake() {
  m_audio = ObstacleBreak::FindSEAudio(*this);
  ObstacleBreak::Wake(*this, "AxeBrakeObject", Parts());
}

void AxeBrakeObject::OnTriggerEnter(platform::Collider& other) {
  ObstacleBreak::Hit(*this, Parts(), other.gameObject().tag(), "Axe");
}

}  // namespace dungeon
