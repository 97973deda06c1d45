#include "enemies/BombSenser.hpp"

#include "enemies/BombController.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/physics/Collider.hpp"

namespace enemies {

void BombSenser::Awake() {
  if (platform::GameObject* parent = gameObject().parent()) m_BmCon = parent->GetComponent<BombController>();
  // Found, not set: the sensor is a child of its mine.
  platform::RequireSceneReferences(*this, "BombSenser", {VALDRUNE_SCENE_REF(m_BmCon)});
}

void BombSenser::OnTriggerEnter(platform::Collider& other) {
  if (other.gameObject().CompareTag("PlayerDamege")) m_BmCon->PUB_Hit();
}

}  // namespace enemies
