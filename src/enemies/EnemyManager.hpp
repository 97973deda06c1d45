#pragma once
#include <vector>

#include "platform/core/Component.hpp"

namespace enemies {

// A group of monsters that keeps exactly one of them out: it activates a random one at a random
// spawn point, waits for its death and, after a random delay, sends out the next.
class EnemyManager : public platform::Component {
 public:
  // Set in the scene: the group's monsters (children of this object) and spawn points, at least
  // one of each.
  // Checked handles: a monster removed from the scene is skipped, and one removed while out counts
  // as dead.
  std::vector<platform::Ref<platform::GameObject>> m_Monsters;
  std::vector<platform::Transform*> m_IntiPos;
  float m_MinInterval = 0;  // seconds between a death and the next spawn, both ends included
  float m_MaxInterval = 0;

  float m_Interval = 0;   // drawn at the last death
  float m_time = 0;       // seconds since the last death
  bool m_Active = false;  // a monster of the group is out

  void Awake() override;
  void FixedUpdate() override;

  void PUB_DeathMonster();

 private:
  void ActiveMonster();
  platform::GameObject* PickMonster();

  platform::Ref<platform::GameObject> m_Out;  // the monster out now
};

}  // namespace enemies
