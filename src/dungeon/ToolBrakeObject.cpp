/*
 * Chooses the one tag that can break this obstacle and leaves the rest to ObstacleBreak.
 */
#include "dungeon/ToolBrakeObject.hpp"

#include <cassert>

#include "dungeon/ObstacleBreak.hpp"
#include "platform/physics/Collider.hpp"

namespace dungeon {

ObstacleParts ToolBrakeObject::Parts() const {
  return {m_BreakObj, m_Ef, m_KeyActive, m_Key, m_BrakeSE, m_audio};
}

void ToolBrakeObject::Awake() {
  assert(m_tool >= 0 && m_tool < static_cast<int>(m_tags.size()) && "m_tool takes a TOOL_TYPE 0..3");
  // Found before Wake, because m_audio is among the parts Wake receives.
  m_audio = ObstacleBreak::FindSEAudio(*this);
  ObstacleBreak::Wake(*this, "ToolBrakeObject", Parts());
}

void ToolBrakeObject::OnTriggerEnter(platform::Collider& other) {
  // With m_tool at 2, the tag to match is "Axe".
  ObstacleBreak::Hit(*this, Parts(), other.gameObject().tag(), m_tags[static_cast<size_t>(m_tool)]);
}

}  // namespace dungeon
