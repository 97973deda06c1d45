/*
 * Locks the parent's MonsterRoom when the hero's collider enters, running the optional m_Mng
 * first, then switches its own object off, so it stays quiet until something activates it again.
 */
#include "dungeon/MonsterRoomSenser.hpp"

#include "dungeon/MonsterRoom.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/physics/Collider.hpp"

namespace dungeon {

void MonsterRoomSenser::Awake() {
  if (platform::GameObject* parent = gameObject().parent()) m_Room = parent->GetComponent<MonsterRoom>();
  platform::RequireSceneReferences(*this, "MonsterRoomSenser", {{m_Room, "the MonsterRoom of its parent"}});
}

void MonsterRoomSenser::OnTriggerEnter(platform::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (m_Mng) m_Mng();
  m_Room->PUB_Lock();
  gameObject().SetActive(false);
}

}  // namespace dungeon
