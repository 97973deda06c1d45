#pragma once
#include "platform/core/Scene.hpp"

namespace platform {
class MapTargetArrow;
class MusicPlayer;
}  // namespace platform
namespace dungeon {
class BaseGateController;
class HintBarMessage;
}  // namespace dungeon
namespace effects {
class ClickOnSoundEffect;
}
namespace hub {
class MainGateWindow;
}

namespace content {

// The opacity above which a fade or black overlay covers the screen and takes the pointer.
inline constexpr float kCoverAlpha = 0.05f;

// Black over the screen and away again: 0.7 s in, 0.7 s out, then gone. Every journey spawns one.
// While it covers the screen, taps and the HUD's keys do nothing.
platform::Template FadeInOut();

// Where fades and black overlays are spawned: a canvas of their own over the HUD and its windows,
// so that they also cover the screen while the HUD is hidden (a boss's introduction fades it out).
// Made on first use.
platform::Transform& FadeLayer(platform::Scene& scene);

struct TravelRefs {
  platform::GameObject* hudRoot = nullptr;  // the HUD's canvas, which the world map opens on
  platform::GameObject* hubArea = nullptr;
  platform::Transform* hubArrival = nullptr;
  platform::MusicPlayer* music = nullptr;
  platform::MapTargetArrow* mapArrow = nullptr;
  platform::Vec3 feetToCentre{0};  // from where the hero stands to his mover's centre
};

// The exit gate home on an area's gate spot (`spot` inside `area`): a portal over the spot, its
// examine volume (tag "BaseGate") and the gate's controller.
dungeon::BaseGateController& BuildExitGate(platform::Scene& scene, const TravelRefs& refs,
                                           platform::GameObject& area, platform::GameObject& spot);

struct ReradodOvezadRefs;
struct CleaverDesertRefs;
struct MastiffCastleRefs;

// The world map behind the hub's gate `hubGate` (examined, it opens the map): the journeys into
// every area built so far, with their arrivals, music and the map arrow's objectives (the forest's:
// "HammerChestTarget" where the hammer's chest stands, then the boss ring; the desert's: the axe's
// chest, then the arena; the castle's: the throne hall's doorway, then the bag's chest in the golem's
// room). Areas not built yet are shown closed.
hub::MainGateWindow& BuildWorldMap(platform::Scene& scene, const TravelRefs& refs,
                                   const ReradodOvezadRefs& forest, const CleaverDesertRefs& desert,
                                   const MastiffCastleRefs& castle, platform::GameObject& hubGate,
                                   ::effects::ClickOnSoundEffect& clicks);

// "Main" started in an area (--area forest, desert, castle) as the map's journey there leaves it: the
// map's arrow on the area's objective, the hint bar on the area's. `stage` is a STAGE_TYPE; the
// area, hero and music are the start's.
void StartInStage(hub::MainGateWindow& map, const TravelRefs& refs, dungeon::HintBarMessage& hintBar,
                  int stage);

struct EverlastingDarknessRefs;

// The world map's SUB card: the journey to Everlasting Darkness, its arrival and music.
void WireSubStage(hub::MainGateWindow& map, const TravelRefs& refs, const EverlastingDarknessRefs& dark);

// "Main" started in the sub stage (--area darkness, darkness-boss): the hint bar on its objective;
// the map's arrow, as the journey there leaves it, untouched.
void StartInSubStage(dungeon::HintBarMessage& hintBar);

}  // namespace content
