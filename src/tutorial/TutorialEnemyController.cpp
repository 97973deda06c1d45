/*
 * Hooks the tutorial's script to the ordinary monster's death: Attach adds this component, stores
 * the manager and sets the death callback.
 */
#include "tutorial/TutorialEnemyController.hpp"

#include "enemies/MainEnemyController.hpp"
#include "platform/core/SceneReferences.hpp"
#include "tutorial/TutorialManager.hpp"

namespace tutorial {

TutorialEnemyController& TutorialEnemyController::Attach(enemies::MainEnemyController& monster,
                                                         TutorialManager& mng) {
  auto& self = monster.gameObject().AddComponent<TutorialEnemyController>();
  // Must be filled before Awake, which requires it; the death callback reads it only when the
  // monster dies.
  self.m_TutMng = &mng;
  monster.m_OnDeath = [tutorial = &self] { tutorial->m_TutMng->PUB_Step4(); };
  return self;
}

void TutorialEnemyController::Awake() {
  platform::RequireSceneReferences(*this, "TutorialEnemyController", {VALDRUNE_SCENE_REF(m_TutMng)});
}

}  // namespace tutorial
