#pragma once
#include <functional>

#include "platform/core/Component.hpp"

namespace dungeon {

class MonsterRoom;

// A monster room's entry sensor (a child of the room): the hero's body stepping in locks the room,
// once; the room arms it again when its area is left uncleared.
class MonsterRoomSenser : public platform::Component {
 public:
  // Set in the scene, optional: the PUB_BrakeUnLockSwitch of the timer switch whose barrier leads
  // into the room, so that its countdown stops and its barrier stays down.
  std::function<void()> m_Mng;

  void Awake() override;
  void OnTriggerEnter(platform::Collider& other) override;

 private:
  MonsterRoom* m_Room = nullptr;
};

}  // namespace dungeon
