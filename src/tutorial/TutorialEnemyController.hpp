#pragma once
#include "platform/core/Component.hpp"

namespace enemies {
class MainEnemyController;
}

namespace tutorial {

class TutorialManager;

// The tutorial's one monster: the ordinary monster beside it on the same object, with no owner
// and no medal, whose death advances the tutorial script.
class TutorialEnemyController : public platform::Component {
 public:
  TutorialManager* m_TutMng = nullptr;  // set in the scene

  // Puts the tutorial's controller on `monster`, whose death then goes to `mng`: set while the
  // scene is built, so the monster knows it has no owner when it wakes.
  static TutorialEnemyController& Attach(enemies::MainEnemyController& monster, TutorialManager& mng);

  void Awake() override;
};

}  // namespace tutorial
