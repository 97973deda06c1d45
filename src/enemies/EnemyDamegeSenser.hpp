#pragma once
#include "platform/core/Component.hpp"

namespace player {
class MainPlayerController;
}

namespace enemies {

class MainEnemyController;

// A monster's damage volume: the hero's sword (one target per swing), hammer and axe hurt it.
class EnemyDamegeSenser : public platform::Component {
 public:
  MainEnemyController* m_EnemyCon = nullptr;            // found on the parent object
  player::MainPlayerController* m_PlayerCon = nullptr;  // found: the object tagged "Player"

  void Awake() override;
  void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace enemies
