#pragma once
#include "platform/core/Component.hpp"

namespace platform {
class BoxCollider;
}
namespace player {
class MainPlayerController;
}

namespace enemies {

class MainEnemyController;

// A monster's attack volume (its weapon or spell): one swing hurts the hero's hurt volume once.
class EnemyAttackSenser : public platform::Component {
 public:
  MainEnemyController* m_EnemyCon = nullptr;            // set in the scene: the monster that owns the weapon
  player::MainPlayerController* m_PlayerCon = nullptr;  // found: the object tagged "Player"
  platform::BoxCollider* m_boxcol = nullptr;            // found: the sensor's own volume

  void Awake() override;
  void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace enemies
