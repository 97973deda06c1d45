#pragma once
#include "platform/core/Scene.hpp"

namespace platform {
class MapTargetArrow;
class MusicPlayer;
}  // namespace platform
namespace dungeon {
class BaseGateController;
}

namespace content {

// Black over the screen and away again: 0.7 s in, 0.7 s out, then gone. Every journey spawns one.
platform::Template FadeInOut();

struct TravelRefs {
  platform::GameObject* hudRoot = nullptr;  // the fades are spawned on the HUD's canvas
  platform::GameObject* hubArea = nullptr;
  platform::Transform* hubArrival = nullptr;
  platform::MusicPlayer* music = nullptr;
  platform::MapTargetArrow* mapArrow = nullptr;
};

// The exit gate home on an area's gate spot (`spot` inside `area`): a portal over the spot, its
// examine volume (tag "BaseGate") and the gate's controller.
dungeon::BaseGateController& BuildExitGate(platform::Scene& scene, const TravelRefs& refs,
                                           platform::GameObject& area, platform::GameObject& spot);

}  // namespace content
