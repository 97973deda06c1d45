#include "player/PlayerEnemySenser.hpp"

#include <algorithm>

#include "platform/core/SceneReferences.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Overlap.hpp"
#include "player/MainPlayerController.hpp"

namespace player {

void PlayerEnemySenser::Awake() {
  if (platform::GameObject* parent = gameObject().parent())
    m_PlayCon = parent->GetComponent<MainPlayerController>();
  m_Volume = GetComponent<platform::Collider>();
  // Found, not set: the sensor is a child of the hero and sits on its volume.
  platform::RequireSceneReferences(*this, "PlayerEnemySenser",
                                   {VALDRUNE_SCENE_REF(m_PlayCon), VALDRUNE_SCENE_REF(m_Volume)});
  m_Inside.reserve(kTypicalCrowd);
}

// The volume forgets its contacts when it stops; so does the list.
void PlayerEnemySenser::OnDisable() {
  m_Inside.clear();
}

bool PlayerEnemySenser::CanBeFought(const platform::GameObject& object) {
  return object.CompareTag("Enemy") || object.CompareTag("Boss");
}

bool PlayerEnemySenser::StillInside(const platform::Collider& volume) const {
  const platform::GameObject& object = volume.gameObject();
  return CanBeFought(object) && volume.isActiveAndEnabled() && !object.IsBeingDestroyed() &&
         platform::Overlaps(m_Volume->WorldShape(), volume.WorldShape());
}

void PlayerEnemySenser::Forget(const platform::GameObject& object) {
  std::erase_if(m_Inside, [&](const platform::Ref<platform::Collider>& r) {
    return !r || &r->gameObject() == &object;
  });
}

void PlayerEnemySenser::OnTriggerEnter(platform::Collider& other) {
  platform::GameObject& object = other.gameObject();
  if (!CanBeFought(object)) return;
  Forget(object);
  m_Inside.emplace_back(&other);
  if (object.CompareTag("Boss"))
    m_PlayCon->PUB_BossEnemyHit(object);
  else
    m_PlayCon->PUB_EnemyHit(object);
}

// Only the target leaving releases the lock: another monster leaving changes nothing, so the
// target panel never slides out and back in for the same target.
void PlayerEnemySenser::OnTriggerExit(platform::Collider& other) {
  platform::GameObject& object = other.gameObject();
  Forget(object);
  if (m_PlayCon->m_Enemy.Get() == &object) m_PlayCon->PUB_EnemyHitExit();
}

platform::GameObject* PlayerEnemySenser::NearestInside(const platform::GameObject* except) const {
  platform::GameObject* nearest = nullptr;
  float best = 0;
  const platform::Vec3 here = transform().position();
  for (const platform::Ref<platform::Collider>& r : m_Inside) {
    const platform::Collider* volume = r.Get();
    if (!volume || &volume->gameObject() == except || !StillInside(*volume)) continue;
    platform::GameObject* o = &volume->gameObject();
    const float d = glm::distance(here, o->transform().position());
    if (!nearest || d < best) {
      nearest = o;
      best = d;
    }
  }
  return nearest;
}

}  // namespace player
