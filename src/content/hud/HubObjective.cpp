#include "content/hud/HubObjective.hpp"

#include "dungeon/HintBarMessage.hpp"

namespace content {

void HubObjective::Start() {
  m_Bar->PUB_Message(dungeon::BASE);
}

}  // namespace content
