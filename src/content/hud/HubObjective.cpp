/*
 * Passes m_Area to the hint bar once, when the component starts.
 */
#include "content/hud/HubObjective.hpp"

#include "dungeon/HintBarMessage.hpp"

namespace content {

void HubObjective::Start() {
  m_Bar->PUB_Message(m_Area);
}

}  // namespace content
