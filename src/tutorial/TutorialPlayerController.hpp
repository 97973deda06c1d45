#pragma once
#include "platform/core/Component.hpp"
#include "player/MainPlayerController.hpp"

namespace tutorial {

class TutorialManager;

// The tutorial's reduced hero: the main hero's parameters, movement and sword on the same object,
// without auto-attack, tools or examining, who cannot die (a hit leaves at least 1 HP) and who
// reports the control missions to the tutorial script.
class TutorialPlayerController : public platform::Component {
 public:
  // Critical hits come one in this many, whatever the equipment; a stagger one in kNockDraws.
  static constexpr int kClitDraws = 7;
  static constexpr int kNockDraws = 3;

  TutorialManager* m_Mng = nullptr;  // set in the scene
  // The control mission running: 0 move, 1 dodge, 2 attack; anything else reports nothing. −1 until
  // the script starts the first mission, so walking about before it counts for nothing.
  int m_EventCnt = -1;

  void Awake() override;
  void Start() override;

  void PUB_EventCnt(int num) { m_EventCnt = num; }
  // The action input, taken only with the sword drawn: no examine and no roll in the tutorial.
  void PUB_Action();
  void PUB_Damege(int dm);
  void PUB_HPHeal(int heal);
  player::MainPlayerController& hero() const { return *m_Hero; }

 private:
  void Report(player::MainPlayerController::Report report);

  player::MainPlayerController* m_Hero = nullptr;
};

}  // namespace tutorial
