#include "player/PlayerEventSenser.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/core/GameObject.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Overlap.hpp"
#include "player/MainPlayerController.hpp"

namespace player {
namespace {
constexpr size_t kUsualInside = 4;  // examine volumes seldom overlap more than this
}

void PlayerEventSenser::Awake() {
  if (platform::GameObject* parent = gameObject().parent())
    m_PlayCon = parent->GetComponent<MainPlayerController>();
  m_Volume = GetComponent<platform::Collider>();
  m_Inside.reserve(kUsualInside);
  // Found, not set: the sensor is a child of the hero, with its volume on its own object.
  platform::RequireSceneReferences(*this, "PlayerEventSenser",
                                   {VALDRUNE_SCENE_REF(m_PlayCon), VALDRUNE_SCENE_REF(m_Volume)});
}

// Switched off, the sensor gets no exits: what it held is no longer known to be in reach.
void PlayerEventSenser::OnDisable() {
  m_Inside.clear();
}

// The hero's own hit volumes and arrows pass through this sensor as he swings and shoots; leaving
// it they would withdraw the examine target he stands at.
bool PlayerEventSenser::Offers(const platform::GameObject& other) {
  static constexpr std::array<std::string_view, 8> kIgnored{"Enemy", "Untagged", "Player", "PlayerDamege",
                                                            "Sword", "Hammer",   "Axe",    "Arrow"};
  return std::none_of(kIgnored.begin(), kIgnored.end(),
                      [&](std::string_view tag) { return other.CompareTag(tag); });
}

bool PlayerEventSenser::StillInReach(const platform::Collider* volume) const {
  return volume && volume->enabled() && volume->gameObject().activeInHierarchy() &&
         Offers(volume->gameObject()) && platform::Overlaps(m_Volume->WorldShape(), volume->WorldShape());
}

void PlayerEventSenser::Forget(const platform::Collider& volume) {
  std::erase_if(m_Inside, [&](const platform::Ref<platform::Collider>& kept) {
    return kept.Get() == &volume || !StillInReach(kept.Get());
  });
}

void PlayerEventSenser::OnTriggerEnter(platform::Collider& other) {
  if (!Offers(other.gameObject())) return;
  Forget(other);
  m_Inside.emplace_back(&other);
  m_PlayCon->PUB_EventHit(other);
}

void PlayerEventSenser::OnTriggerExit(platform::Collider& other) {
  if (!Offers(other.gameObject())) return;
  Forget(other);
  if (m_PlayCon->m_SerchObj.Get() != &other.gameObject()) return;
  m_PlayCon->PUB_EventHitExit();
  OfferNewestInReach();
}

// The latest entry wins, as when the volumes were entered: the newest one still in reach that is
// an examine target becomes the target.
void PlayerEventSenser::OfferNewestInReach() {
  for (auto it = m_Inside.rbegin(); it != m_Inside.rend() && !m_PlayCon->m_SerchObj; ++it)
    m_PlayCon->PUB_EventHit(*it->Get());
}

}  // namespace player
