#pragma once
#include "platform/core/Component.hpp"

namespace enemies {
class MainEnemyController;
}

namespace tutorial {

class TutorialManager;

// The tutorial's one monster: the ordinary monster beside it on the same object, with no owner
// and no medal, whose death advances the tutorial script. Added before the monster, so the monster
// knows at its wake whom its death goes to.
class TutorialEnemyController : public platform::Component {
 public:
  TutorialManager* m_TutMng = nullptr;  // set in the scene

  void Awake() override;
};

}  // namespace tutorial
