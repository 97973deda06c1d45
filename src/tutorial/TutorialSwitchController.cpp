/*
 * Lights the crystal at the first touch of a collider tagged "Sword" and reports it to the script.
 */
#include "tutorial/TutorialSwitchController.hpp"

#include "platform/core/SceneReferences.hpp"
#include "platform/physics/Collider.hpp"
#include "tutorial/TutorialManager.hpp"

namespace tutorial {

void TutorialSwitchController::Awake() {
  platform::RequireSceneReferences(
      *this, "TutorialSwitchController",
      {VALDRUNE_SCENE_REF(m_On), VALDRUNE_SCENE_REF(m_Off), VALDRUNE_SCENE_REF(m_Mng)});
}

void TutorialSwitchController::OnTriggerEnter(platform::Collider& other) {
  if (m_SwitchFlag || !other.gameObject().CompareTag("Sword")) return;
  m_On->SetActive(true);
  m_Off->SetActive(false);
  // Without this, a second stroke could queue MissonStep again and, once m_MisCnt is back at 0,
  // restart the control missions.
  m_SwitchFlag = true;
  m_Mng->PUB_Step5();
}

}  // namespace tutorial
