#pragma once
#include "platform/core/Component.hpp"

namespace enemies {

class MainEnemyController;

// A monster's awareness volume: the hero coming near makes the monster aggressive.
class EnemySenser : public platform::Component {
 public:
  MainEnemyController* m_EnemyCon = nullptr;  // found on the parent object

  void Awake() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;
};

}  // namespace enemies
