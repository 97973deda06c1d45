#pragma once
#include "platform/core/Component.hpp"

namespace enemies {

class BombController;

// An armed mine's sensor volume: the hero's hurt volume touching it sets the mine off.
class BombSenser : public platform::Component {
 public:
  BombController* m_BmCon = nullptr;  // found on the parent object

  void Awake() override;
  void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace enemies
