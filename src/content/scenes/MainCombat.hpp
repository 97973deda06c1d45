#pragma once
#include <vector>

#include "platform/core/Scene.hpp"

namespace effects {
class ClickOnSoundEffect;
}
namespace platform {
class MusicPlayer;
}
namespace player {
class MainPlayerController;
}

namespace content {

struct MainCombatRefs {
  platform::GameObject* hero = nullptr;
  player::MainPlayerController* pc = nullptr;
  platform::GameObject* hudRoot = nullptr;  // the HUD's canvas: the target panel and windows go there
  platform::GameObject* hubArea = nullptr;  // where the return orb and a retry bring the hero
  platform::Transform* hubArrival = nullptr;
  std::vector<platform::GameObject*> areas;  // every dungeon area, switched off on the way home
  platform::MusicPlayer* music = nullptr;
};

// The hero's side of a fight in "Main": his hit volumes (tags "Sword", "Hammer", "Axe"), the
// lock-on sensor and marker, swing, tool, dash and arrow effects and sounds, the target panel
// (name and HP of the monster locked on), the MP notice, the death camera, the return orb's
// teleport and the game-over window.
void WireHeroCombat(platform::Scene& scene, const MainCombatRefs& refs,
                    ::effects::ClickOnSoundEffect& clicks);

}  // namespace content
