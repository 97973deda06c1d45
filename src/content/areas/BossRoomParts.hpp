#pragma once
#include "boot/TextPair.hpp"
#include "content/areas/BossRoom.hpp"
#include "platform/core/Scene.hpp"

namespace platform {
class Animator;
class AudioClip;
class BoxCollider;
class CanvasGroup;
}  // namespace platform
namespace dungeon {
class BossGateController;
}
namespace enemies {
class MainBossController;
}
namespace hub {
class TroffiTabView;
}

namespace content {

struct RoomBoss {
  platform::GameObject* root = nullptr;
  enemies::MainBossController* con = nullptr;
  platform::Animator* animator = nullptr;
  const platform::AudioClip* voice = nullptr;
  platform::BoxCollider* blow = nullptr;  // the normal attack's volume, on the weapon
  float height = 1;
};

// The boss `monsterType` (a BossModels kind) waiting at `home` in the area's space, turned `yaw`
// degrees, its numbers set by `tune`, with its sensors, effects and the exit gate home.
RoomBoss BuildRoomBoss(platform::Scene& scene, const BossRoomWiring& wiring, int monsterType,
                       platform::Vec3 home, float yaw, void (*tune)(enemies::MainBossController&));

// Where a boss gate stands and what its introduction shows, in the area's space.
struct BossGatePlace {
  const char* name;            // the gate's object
  platform::Vec3 at;           // the gate, its forward into the room
  float yaw;                   // degrees
  platform::Vec3 examineSize;  // its examine volume (tag "BossGate"), standing on the gate
  platform::Vec3 arrival;      // the hero's centre as the introduction brings him in
  platform::Vec3 camera;       // the introduction's camera, looking up at the boss's face
  boot::TextPair subtitle;     // under the boss's name on the banner
};

// The boss gate of `boss`: the examine volume, the introduction's screen (the banner with the
// boss's name and `place.subtitle`, then black over everything, above the hidden HUD), its camera
// and the arrival.
dungeon::BossGateController& BuildBossGate(platform::Scene& scene, const BossRoomWiring& wiring,
                                           const RoomBoss& boss, const BossGatePlace& place);

// The veil across a boss gate's way in, `inside` metres behind the gate: solid, it stays; the
// glows at its foot (the gate's m_EF..m_EF3) go out once the boss is beaten.
struct VeilLook {
  float width, height, inside;
  platform::Vec4 color;
  platform::Vec3 emissive;
};
void BuildGateVeil(platform::Scene& scene, dungeon::BossGateController& gate, const VeilLook& look);

}  // namespace content
