#include "player/PlayerEventSenser.hpp"

#include <algorithm>
#include <array>
#include <string_view>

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

// The hero's own hit volumes and arrows pass through this sensor as he swings and shoots; leaving
// it they would withdraw the examine target he stands at.
bool PlayerEventSenser::Offers(const platform::GameObject& other) {
  static constexpr std::array<std::string_view, 8> kIgnored{"Enemy", "Untagged", "Player", "PlayerDamege",
                                                            "Sword", "Hammer",   "Axe",    "Arrow"};
  return std::none_of(kIgnored.begin(), kIgnored.end(),
                      [&](std::string_view tag) { return other.CompareTag(tag); });
}

void PlayerEventSenser::OnTriggerEnter(platform::Collider& other) {
  if (Offers(other.gameObject())) m_PlayCon->PUB_EventHit(other);
}

void PlayerEventSenser::OnTriggerExit(platform::Collider& other) {
  if (Offers(other.gameObject())) m_PlayCon->PUB_EventHitExit();
}

}  // namespace player
