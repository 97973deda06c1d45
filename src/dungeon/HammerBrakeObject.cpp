/*
 * Passes an obstacle's own fields to ObstacleBreak, which does the checking, hiding and breaking.
 * Awake looks up m_audio first, because Parts copies that pointer into what Wake checks.
 */
#include "dungeon/HammerBrakeObject.hpp"

#include "dungeon/ObstacleBreak.hpp"
#include "platform/physics/Collider.hpp"

namespace dungeon {

ObstacleParts HammerBrakeObject::Parts() const {
  return {m_BreakObj, m_Ef, m_KeyActive, m_Key, m_DamegeSE, m_audio};
}

void HammerBrakeObject::Awake() {
  m_audio = ObstacleBreak::FindSEAudio(*this);
  ObstacleBreak::Wake(*this, "HammerBrakeObject", Parts());
}

void HammerBrakeObject::OnTriggerEnter(platform::Collider& other) {
  ObstacleBreak::Hit(*this, Parts(), other.gameObject().tag(), "Hammer");
}

}  // namespace dungeon
