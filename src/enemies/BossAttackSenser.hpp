#pragma once
#include "platform/core/Component.hpp"

namespace player {
class MainPlayerController;
}

namespace enemies {

class MainBossController;

// One of a boss's attack volumes (the normal or the special attack): one strike hurts the hero's
// hurt volume once.
class BossAttackSenser : public platform::Component {
 public:
  MainBossController* m_BossCon = nullptr;              // set in the scene: the boss that strikes
  player::MainPlayerController* m_PlayerCon = nullptr;  // found: the object tagged "Player"
  platform::Collider* m_spcol = nullptr;                // found: the sensor's own volume, any shape

  void Awake() override;
  void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace enemies
