/*
 * Lowers a button when the hammer enters its trigger and reports its number to the manager found
 * above it. The manager answers later through PUB_NG or PUB_OK. m_Exec makes a lowered button
 * ignore further hits until PUB_NG clears it.
 */
#include "dungeon/SwitchNumberController.hpp"

#include "dungeon/SwitchNumberManager.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/tween/Tweens.hpp"

namespace dungeon {

void SwitchNumberController::Awake() {
  platform::GameObject* parent = gameObject().parent();
  m_Mng = parent ? parent->GetComponentInParent<SwitchNumberManager>() : nullptr;
  // Found, not set: the row's manager above the button.
  platform::RequireSceneReferences(*this, "SwitchNumberController", {VALDRUNE_SCENE_REF(m_Mng)});
  m_Cues.Bind(scene());
}

void SwitchNumberController::OnTriggerEnter(platform::Collider& other) {
  if (m_Exec || !other.gameObject().CompareTag("Hammer")) return;
  m_Exec = true;
  MoveTo(kPressedY, 0.5f);
  m_Cues.Press();
  m_Mng->PUB_Cheack(m_num);
}

void SwitchNumberController::PUB_NG() {
  m_Exec = false;
  MoveTo(kRaisedY, 0.1f);
}

// Clearing isTrigger makes the button solid. Nothing set in Awake is used here, since the
// manager's own Awake may call this first.
void SwitchNumberController::PUB_OK() {
  if (auto* box = GetComponent<platform::BoxCollider>()) box->isTrigger = false;
  m_Exec = true;
  MoveTo(kPressedY, 0.1f);
}

// The press takes 0.5 seconds and may still be running when the row is raised, so the old move is
// killed first.
void SwitchNumberController::MoveTo(float height, float seconds) {
  m_tw.Kill();
  m_tw = platform::Tweens::Of(world()).MoveAxis(*this, transform(), platform::Axis::kY, height, seconds);
}

}  // namespace dungeon
