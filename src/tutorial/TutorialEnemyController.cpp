#include "tutorial/TutorialEnemyController.hpp"

#include "enemies/MainEnemyController.hpp"
#include "platform/core/SceneReferences.hpp"
#include "tutorial/TutorialManager.hpp"

namespace tutorial {

void TutorialEnemyController::Awake() {
  auto* monster = GetComponent<enemies::MainEnemyController>();
  platform::RequireSceneReferences(
      *this, "TutorialEnemyController",
      {VALDRUNE_SCENE_REF(m_TutMng), {monster, "the MainEnemyController beside it"}});
  monster->m_OnDeath = [this] { m_TutMng->PUB_Step4(); };
}

}  // namespace tutorial
