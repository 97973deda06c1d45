// The hero's action states and what he may do in each: one table by activity, one by action
// state. Every permission the controls, the physics step and the animation events test comes
// from here, so combat, the hit reaction, death and events add a row or a column, not a flag test.
#include "platform/ui/Image.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/MainPlayerController.hpp"

namespace player {
using Activity = MainPlayerController::Activity;

namespace {
const platform::Color kYellow{1, 0.9f, 0.1f, 1};
const platform::Color kWhite{1, 1, 1, 1};

// What an activity permits. Switching and the quick-turn roll also wait for the last roll to
// recover (m_RollOk).
struct ActivityRules {
  bool stepRuns, rollMoves, stepInMoves, walks, quickTurns, acts, rollStarts, switches;
};
// clang-format off
constexpr std::array<ActivityRules, MainPlayerController::kActivityCount> kActivityRules{{
    // step  roll   step-in walk   q-turn act    r-start switch
    {true,  false, false,  true,  true,  true,  true,  true},   // Free
    {true,  false, false,  true,  true,  false, true,  false},  // Interruptible: the stick breaks the action off
    {true,  false, false,  false, false, false, true,  false},  // Busy
    {true,  true,  false,  false, false, false, true,  false},  // Rolling
    {true,  false, true,   false, false, false, true,  false},  // SteppingIn: the step-in ends in a swing
    {false, false, false,  false, false, false, false, false},  // Hit: the reaction resets what the roll began
    {false, false, false,  false, false, false, true,  true},   // Dead: the state buttons do not test for death
}};
// clang-format on

const ActivityRules& ActivityRulesOf(Activity activity) {
  return kActivityRules[static_cast<size_t>(activity)];
}
}  // namespace

// The put-away bools (false for the weapon in hand), the speed and button of the state, whether
// its button waits while auto-attack attacks, whether auto-attack lets the stick break its action
// off, whether it closes the tool window, its action input, its idle state and, for a tool, its
// MP cost and the animator bool that uses it.
struct MainPlayerController::StateRules {
  struct Sheathes {
    bool sword, hammer, axe, bow;
    bool DrawsWeapon() const { return !(sword && hammer && axe && bow); }
  } sheathes;
  float MainPlayerController::*speed;
  platform::Image* MainPlayerController::*button;
  bool waitsForAutoAttack;
  bool interruptible;
  bool closesToolWindow;
  void (MainPlayerController::*action)();
  int idle;     // AnimParam of the state's idle and movement blend
  int mpCost;   // MP a use of the tool costs
  int toolUse;  // AnimParam of the bool that uses the tool; -1 outside the tool states
};

const MainPlayerController::StateRules& MainPlayerController::RulesOf(int state) {
  using C = MainPlayerController;
  // clang-format off
  static constexpr std::array<StateRules, STATE_NUM> kStateRules{{
      // sheathes: sword hammer axe bow  speed          button            waits  interr. tools  action               idle          MP  tool use
      {{false, true,  true,  true},  &C::m_Havespeed, &C::m_AttackBtnImg, false, true,  false, &C::SwordAttack,     kSwordTree,   0,  -1},          // ATTACK
      {{true,  true,  true,  true},  &C::m_Runspeed,  &C::m_RunBtnImg,    true,  false, false, &C::RollAlongFacing, kNonTree,     0,  -1},          // RUN
      {{true,  false, true,  true},  &C::m_Havespeed, &C::m_ToolBtnImg,   true,  false, true,  &C::UseTool,         kHammerTree,  2,  kHammerUse},  // HAMMER
      {{true,  true,  false, true},  &C::m_Havespeed, &C::m_ToolBtnImg,   true,  false, true,  &C::UseTool,         kAxeTree,     2,  kAxeUse},     // AXE
      {{true,  true,  true,  false}, &C::m_Havespeed, &C::m_ToolBtnImg,   true,  false, true,  &C::UseTool,         kBowTree,     1,  kBowUse},     // BOW
  }};
  // clang-format on
  return kStateRules[static_cast<size_t>(state)];
}

Activity MainPlayerController::CurrentActivity() const {
  if (m_GameOver) return Activity::Dead;
  if (m_Hit) return Activity::Hit;
  if (!m_ActionFrame) return Activity::Free;
  if (m_RollExec) return Activity::Rolling;
  if (m_AttackDist) return Activity::SteppingIn;
  if (m_AutoAttack && RulesOf(m_State).interruptible) return Activity::Interruptible;
  return Activity::Busy;
}

MainPlayerController::Permissions MainPlayerController::Allowed() const {
  const ActivityRules& rules = ActivityRulesOf(CurrentActivity());
  Permissions p;
  p.stepRuns = rules.stepRuns;
  p.rollMoves = rules.rollMoves;
  p.stepInMoves = rules.stepInMoves;
  p.mayWalk = rules.walks;
  p.mayQuickTurn = rules.quickTurns && m_RollOk;
  p.mayAct = rules.acts;
  p.rollMayStart = rules.rollStarts;
  for (int state = 0; state < STATE_NUM; ++state)
    p.maySwitchTo[static_cast<size_t>(state)] =
        rules.switches && m_RollOk && state != m_State && !(RulesOf(state).waitsForAutoAttack && m_AttackOn);
  return p;
}

// ---- state buttons ------------------------------------------------------------------------------

void MainPlayerController::SwitchState(int state) {
  if (Allowed().maySwitchTo[static_cast<size_t>(state)]) EnterState(state);
}

void MainPlayerController::EnterState(int state) {
  const StateRules& rules = RulesOf(state);
  const int previous = m_State;
  m_ActionFrame = true;
  m_State = state;
  m_Movespeed = this->*rules.speed;
  // From one drawn weapon to another the put-away clip plays first and its end must not free the input.
  if (rules.sheathes.DrawsWeapon()) m_WeponChangeAnima = RulesOf(previous).sheathes.DrawsWeapon();
  platform::Image* own = this->*rules.button;
  for (platform::Image* img : {m_AttackBtnImg, m_RunBtnImg, m_ToolBtnImg})
    img->color = img == own ? kYellow : kWhite;
  SetBool(kSwordSheathe, rules.sheathes.sword);
  SetBool(kHammerSheathe, rules.sheathes.hammer);
  SetBool(kAxeSheathe, rules.sheathes.axe);
  SetBool(kBowSheathe, rules.sheathes.bow);
  if (rules.closesToolWindow) platform::WindowToggle::ToggleAll(world(), "ToolWindow", false);
}

void MainPlayerController::BTN_Attack() {
  SwitchState(ATTACK);
}
void MainPlayerController::BTN_Run() {
  SwitchState(RUN);
}
void MainPlayerController::BTN_Hammer() {
  SwitchState(HAMMER);
}
void MainPlayerController::BTN_Axe() {
  SwitchState(AXE);
}
void MainPlayerController::BTN_Bow() {
  SwitchState(BOW);
}

// No put-away clip: he arrives behind the fade already running free, the tool list he may have
// taken the orb from closed. The dead stand up in the idle of this state when revived.
void MainPlayerController::PUB_ArriveHome() {
  platform::WindowToggle::ToggleAll(world(), "ToolWindow", false);
  EndCombo();
  StrikeVolumesOff();
  for (int use : {kHammerUse, kAxeUse, kBowUse}) SetBool(use, false);
  m_AttackOn = false;
  m_RollExec = false;
  m_RollOk = true;
  EnterState(RUN);
  m_ActionFrame = false;
  m_WeponChangeAnima = false;
  MatchWeaponsToState();
  if (m_GameOver) return;
  m_Hit = false;  // the reaction's clip, cut off here, would never end it
  Play(kNonTree);
}

// ---- action input -------------------------------------------------------------------------------

void MainPlayerController::PUB_Action() {
  if (!Allowed().mayAct) return;
  if (Examine()) return;
  (this->*RulesOf(m_State).action)();
}

// ---- what the states bring to combat ----------------------------------------------------------

void MainPlayerController::UseTool() {
  const StateRules& rules = RulesOf(m_State);
  if (m_MPGage->value() > 0) {
    PUB_UpdateMP(rules.mpCost);
    m_ActionFrame = true;
    SetBool(rules.toolUse, true);
  } else if (!m_MPCharge->activeSelf()) {
    m_MPCharge->SetActive(true);
  }
}

void MainPlayerController::MatchWeaponsToState() {
  const StateRules::Sheathes& s = RulesOf(m_State).sheathes;
  m_Bow->SetActive(!s.bow);
  m_Hammer->SetActive(!s.hammer);
  m_Axe->SetActive(!s.axe);
  if (s.sword)
    ANM_Sheathe();
  else
    ANM_UnSheathe();
}

int MainPlayerController::IdleOfState() const {
  return RulesOf(m_State).idle;
}

}  // namespace player
