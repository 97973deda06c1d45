#pragma once
#include "platform/core/Scene.hpp"

namespace dungeon {
class HintBarMessage;
}
namespace effects {
class ClickOnSoundEffect;
}
namespace hub {
class MainManager;
}
namespace platform {
class CanvasGroup;
}

namespace content {

struct FirstVisitRefs {
  platform::GameObject* hubArea = nullptr;
  platform::GameObject* hudRoot = nullptr;
  platform::CanvasGroup* hud = nullptr;
  platform::GameObject* mapCamera = nullptr;
  platform::GameObject* dore = nullptr;
  dungeon::HintBarMessage* hintBar = nullptr;
};

// The hub's scene controller with what it shows: Dore's explanation on the first entry (its
// message window and black overlay over the HUD, the ten viewpoints of the camera tour), the
// opening fade and the Japanese attack explanation ("AttackInfoWindow").
hub::MainManager& BuildFirstVisit(platform::Scene& s, const FirstVisitRefs& refs,
                                  ::effects::ClickOnSoundEffect& clicks);

}  // namespace content
