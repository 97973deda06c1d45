#include "player/PlayerEventSenser.hpp"

#include "platform/core/SceneReferences.hpp"
#include "platform/physics/Collider.hpp"
#include "player/MainPlayerController.hpp"

namespace player {

void PlayerEventSenser::Awake() {
  if (platform::GameObject* parent = gameObject().parent())
    m_PlayCon = parent->GetComponent<MainPlayerController>();
  // Found, not set: the sensor is a child of the hero.
  platform::RequireSceneReferences(*this, "PlayerEventSenser", {VALDRUNE_SCENE_REF(m_PlayCon)});
}

bool PlayerEventSenser::Offers(const platform::GameObject& other) {
  return !other.CompareTag("Enemy") && !other.CompareTag("Untagged");
}

void PlayerEventSenser::OnTriggerEnter(platform::Collider& other) {
  if (Offers(other.gameObject())) m_PlayCon->PUB_EventHit(other);
}

void PlayerEventSenser::OnTriggerExit(platform::Collider& other) {
  if (Offers(other.gameObject())) m_PlayCon->PUB_EventHitExit();
}

}  // namespace player
