#include "player/PlayerEventSenser.hpp"

#include "platform/physics/Collider.hpp"
#include "player/MainPlayerController.hpp"

namespace player {

void PlayerEventSenser::Awake() {
  if (platform::GameObject* parent = gameObject().parent())
    m_PlayCon = parent->GetComponent<MainPlayerController>();
}

bool PlayerEventSenser::Offers(const platform::GameObject& other) {
  return !other.CompareTag("Enemy") && !other.CompareTag("Untagged");
}

void PlayerEventSenser::OnTriggerEnter(platform::Collider& other) {
  if (m_PlayCon && Offers(other.gameObject())) m_PlayCon->PUB_EventHit(other);
}

void PlayerEventSenser::OnTriggerExit(platform::Collider& other) {
  if (m_PlayCon && Offers(other.gameObject())) m_PlayCon->PUB_EventHitExit();
}

}  // namespace player
