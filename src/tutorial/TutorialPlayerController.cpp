/*
 * Turns the main hero beside it into the tutorial's hero. Awake sets the HP floor and takes over
 * the hero's reports, and Start overrides the attack settings. Reports reach the script only for
 * the mission last set through PUB_EventCnt.
 */
#include "tutorial/TutorialPlayerController.hpp"

#include "platform/core/SceneReferences.hpp"
#include "tutorial/TutorialManager.hpp"

namespace tutorial {
using Hero = player::MainPlayerController;

void TutorialPlayerController::Awake() {
  m_Hero = GetComponent<Hero>();
  platform::RequireSceneReferences(
      *this, "TutorialPlayerController",
      {VALDRUNE_SCENE_REF(m_Mng), {m_Hero, "the MainPlayerController beside it"}});
  m_Hero->m_HPFloor = 1;
  m_Hero->m_Reports = [this](Hero::Report report) { Report(report); };
}

// After every wake: the settings window applies the stored attack mode when it wakes, and the
// tutorial's hero attacks by hand whatever was stored.
void TutorialPlayerController::Start() {
  m_Hero->PUB_SetAutoMode(false);
  m_Hero->m_ClitMax = kClitDraws;
  m_Hero->m_NockMax = kNockDraws;
}

void TutorialPlayerController::Report(Hero::Report report) {
  bool done = false;
  if (m_EventCnt == 0 && report == Hero::Report::kStickWalk) done = m_Mng->PUB_Step1();
  if (m_EventCnt == 1 && report == Hero::Report::kQuickTurnRoll) done = m_Mng->PUB_Step2();
  if (m_EventCnt == 2 && report == Hero::Report::kSwordSwing) done = m_Mng->PUB_Step3();
  // Closed as soon as the mission is done, so reports during the second before the next MissonStep
  // do not count.
  if (done) m_EventCnt = -1;
}

void TutorialPlayerController::PUB_Action() {
  if (m_Hero->m_State == Hero::ATTACK) m_Hero->PUB_Action();
}

void TutorialPlayerController::PUB_Damege(int dm) {
  m_Hero->PUB_Damege(dm, true);
}

void TutorialPlayerController::PUB_HPHeal(int heal) {
  m_Hero->PUB_HPHeal(heal);
}

}  // namespace tutorial
