#pragma once
#include "platform/core/Component.hpp"

namespace player {
class MainPlayerController;
}

namespace enemies {

class MainBossController;

// A boss's damage volume: only the hero's sword hurts it (one target per swing); it absorbs the
// hammer's shockwave and ignores everything else, the axe included.
class BossDamegeSenser : public platform::Component {
 public:
  MainBossController* m_BossCon = nullptr;              // found on the parent object
  player::MainPlayerController* m_PlayerCon = nullptr;  // found: the object tagged "Player"

  void Awake() override;
  void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace enemies
