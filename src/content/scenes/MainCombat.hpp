#pragma once
#include <vector>

#include "platform/core/Scene.hpp"

namespace effects {
class ClickOnSoundEffect;
}
namespace platform {
class Button;
class MapTargetArrow;
class MusicPlayer;
}  // namespace platform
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
  platform::MapTargetArrow* mapArrow = nullptr;  // its target is cleared on the way home
  platform::Button* ballButton = nullptr;        // the tool list's orb: asks the return's question
};

// The hero's side of a fight in "Main": his hit volumes (tags "Sword", "Hammer", "Axe"), the
// lock-on sensor and marker, swing, tool, dash and arrow effects and sounds, the target panel
// (name and HP of the monster locked on), the MP notice, the death camera, the return orb's
// question and teleport and the game-over window.
void WireHeroCombat(platform::Scene& scene, const MainCombatRefs& refs,
                    ::effects::ClickOnSoundEffect& clicks);

}  // namespace content
