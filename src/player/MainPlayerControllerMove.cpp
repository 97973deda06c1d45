// The hero's movement and controls: the physics step, direction lights, drawing and putting away,
// the roll, the examine action and the stage banner. What each state permits is in
// MainPlayerControllerStates.cpp.
#include <algorithm>
#include <cassert>

#include "boot/TextPair.hpp"
#include "dungeon/BaseGateController.hpp"
#include "dungeon/BossGateController.hpp"
#include "dungeon/ChestEventController.hpp"
#include "dungeon/DoorControler.hpp"
#include "dungeon/EventNormalChestController.hpp"
#include "dungeon/EventWindowController.hpp"
#include "dungeon/HintWindowController.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/SoundPlayer.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/World.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/FloatingTextDisplay.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSystem.hpp"
#include "player/FixedFloatingJoystick.hpp"
#include "player/MainPlayerController.hpp"

namespace player {
using platform::Vec3;

namespace {
const platform::Color kYellow{1, 0.9f, 0.1f, 1};

// Multiplies m_RollVec, which comes from the body's forward, so a roll covers 13 units/s however
// far the stick is pushed.
constexpr float kRollSpeed = 13;        // units/s
constexpr float kQuickTurnAngle = 120;  // degrees
constexpr float kRollRecovery = 0.5f;   // seconds after the roll ends

// Stick direction by the signs of h (rows) and v (columns): negative, zero, positive.
constexpr int kDirections[3][3] = {{2, 1, 0}, {3, -1, 7}, {4, 5, 6}};
// The test for zero is exact, so it suits raw stick values: an eased value that is still dying
// away would count as a direction.
int SignIndex(float x) {
  return x < 0 ? 0 : (x == 0 ? 1 : 2);
}

// Angle in degrees between two vectors; 0 when either is zero, as engines define it.
float AngleBetween(Vec3 a, Vec3 b) {
  // The length test keeps the division from a zero divisor. The clamp matters for nearly parallel
  // vectors, where rounding can give 1.0000001 and acos would return NaN.
  const float la = glm::length(a), lb = glm::length(b);
  if (la < 1e-6f || lb < 1e-6f) return 0;
  return std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)) * platform::kRad2Deg;
}

using platform::GameObject;
// The examine target's operation by SERCH_TYPE, for the kinds whose targets exist.
struct SerchEntry {
  // Compared with the tag of the object touched, in PUB_EventHit. The entry's place in kSerch
  // becomes m_Serch, so the order of the table must follow SERCH_TYPE.
  std::string_view tag;
  // May be null for a kind without an operation; Examine tests it before the call.
  void (*open)(GameObject& target);
};
// Like the openers below, does nothing when the tagged object lacks the component. Examine has
// played its sound by then and still reports the tap as used.
void OpenEventWindow(GameObject& target) {
  if (auto* c = target.GetComponent<dungeon::EventWindowController>()) c->PUB_Open();
}
void EnterBaseGate(GameObject& target) {
  if (auto* c = target.GetComponent<dungeon::BaseGateController>()) c->PUB_Move();
}
void EnterBossGate(GameObject& target) {
  if (auto* c = target.GetComponent<dungeon::BossGateController>()) c->PUB_Move();
}
void OpenHintWindow(GameObject& target) {
  if (auto* c = target.GetComponent<dungeon::HintWindowController>()) c->PUB_Open();
}
void OpenChest(GameObject& target) {
  if (auto* c = target.GetComponent<dungeon::ChestEventController>()) c->PUB_Open();
}
void OpenItemChest(GameObject& target) {
  if (auto* c = target.GetComponent<dungeon::EventNormalChestController>()) c->PUB_Open();
}
void OpenDoor(GameObject& target) {
  if (auto* c = target.GetComponent<dungeon::DoorControler>()) c->PUB_Open();
}
constexpr std::array<SerchEntry, MainPlayerController::SERCH_NUM> kSerch{{
    {"BaseEvent", &OpenEventWindow},
    {"BaseGate", &EnterBaseGate},
    {"BossGate", &EnterBossGate},
    {"Chest", &OpenChest},
    {"NormalChest", &OpenItemChest},
    {"Door", &OpenDoor},
    {"WindowEvent", &OpenHintWindow},
}};
}  // namespace

// Turns names into ids once, so that SetBool and Play need just an index. kNames must keep the
// order of AnimParam: entries before kRollState are looked up as parameters, the rest as states.
// "Hammer" is thus a parameter and "HammerTree" a state, and a name moved across that border would
// be looked up as the wrong sort.
void MainPlayerController::ResolveAnimator() {
  // The animator's parameters and then its states, by AnimParam.
  static constexpr std::array<std::string_view, kParamCount> kNames{
      "speed",    "SwordSheathe", "HammerSheathe", "AxeSheathe", "BowSheathe", "atack1",  "sword_cnt",
      "Hammer",   "Axe",          "Bow",           "Roll",       "Step",       "Attack1", "Hit",
      "GameOver", "SwordTree",    "NonTree",       "HammerTree", "AxeTree",    "BowTree"};
  // Either service may be null. StickValues then reads no keys, or lets the keys steer without
  // asking whether the stick is covered.
  m_Input = world().Service<platform::Input>();
  m_Ui = world().Service<platform::UiSystem>();
  for (size_t i = 0; i < kNames.size(); ++i)
    m_AnimParam[i] = i < kRollState ? m_Animator->ParameterId(kNames[i]) : m_Animator->StateId(kNames[i]);
}

void MainPlayerController::SetBool(int parameter, bool value) {
  m_Animator->SetBool(m_AnimParam[static_cast<size_t>(parameter)], value);
}

void MainPlayerController::Play(int state) {
  m_Animator->Play(m_AnimParam[static_cast<size_t>(state)]);
}

void MainPlayerController::PrepareActions() {
  StrikeVolumesOff();
  m_RunBtnImg->color = kYellow;
  for (GameObject* tool : {m_Hammer, m_Axe, m_Bow}) tool->SetActive(false);
  // AngleBetween gives 0 for a zero vector, so the first step of walking can't be taken for a
  // quick turn, whichever way the hero faces.
  m_PastVec = Vec3(0);
}

const platform::AnimationEventTable& MainPlayerController::AnimationEvents() const {
  using C = MainPlayerController;
  // Built on the first call and shared by later ones. The ANM_SUB_ methods are left out because
  // Invoke runs them after a delay, not an animation event.
  static const platform::AnimationEventTable table{platform::AnimationEventTable::Of<C>({
      {"ANM_UnSheathe", &C::ANM_UnSheathe},
      {"ANM_Sheathe", &C::ANM_Sheathe},
      {"ANM_HanmmerUnSheathe", &C::ANM_HanmmerUnSheathe},
      {"ANM_HanmmerSheathe", &C::ANM_HanmmerSheathe},
      {"ANM_AxeUnSheathe", &C::ANM_AxeUnSheathe},
      {"ANM_AxeSheathe", &C::ANM_AxeSheathe},
      {"ANM_BowUnSheathe", &C::ANM_BowUnSheathe},
      {"ANM_BowSheathe", &C::ANM_BowSheathe},
      {"ANM_ActionEnd", &C::ANM_ActionEnd},
      {"ANM_RollStart", &C::ANM_RollStart},
      {"ANM_RollEnd", &C::ANM_RollEnd},
      {"ANM_AttackStart", &C::ANM_AttackStart},
      {"ANM_AttackEnd", &C::ANM_AttackEnd},
      {"ANM_AttackMotionEnd", &C::ANM_AttackMotionEnd},
      {"ANM_StepStart", &C::ANM_StepStart},
      {"ANM_SwordStepEND", &C::ANM_SwordStepEND},
      {"ANM_HammerStart", &C::ANM_HammerStart},
      {"ANM_HammerActionEnd", &C::ANM_HammerActionEnd},
      {"ANM_AxeStart", &C::ANM_AxeStart},
      {"ANM_AxeActionEnd", &C::ANM_AxeActionEnd},
      {"ANM_BowActionEnd", &C::ANM_BowActionEnd},
      {"ANM_HitStart", &C::ANM_HitStart},
      {"ANM_HitEnd", &C::ANM_HitEnd},
      {"ANM_GameOver", &C::ANM_GameOver},
  })};
  return table;
}

void MainPlayerController::Announce(std::string_view text, int kind) {
  m_FloatingText->Show(transform().position(), text, kind);
}

void MainPlayerController::PlaySE(const platform::AudioClip& clip) {
  m_SE->PlayOneShot(clip);
}

void MainPlayerController::PlayLevelUpEffect() {
  m_LevelUpEF->Play();
}

// ---- physics step -----------------------------------------------------------------------------

void MainPlayerController::FixedUpdate() {
  // Read once, so the whole step works from one set of permissions even if something it calls
  // changes the state.
  const Permissions allowed = Allowed();
  if (!allowed.stepRuns) {
    Fall();
    return;
  }
  const float dt = time().DeltaTime();
  // Comes before the roll and the step-in return, so time spent in either still counts towards the
  // next point of MP.
  RegenerateMP(dt);
  if (allowed.rollMoves) {
    // The direction was fixed when Roll was called; the stick can't bend a roll under way.
    m_CharCon->SimpleMove(m_RollVec * kRollSpeed);
    return;
  }
  if (allowed.stepInMoves) {
    StepIn();
    return;
  }
  StepMovement(dt, allowed);
}

// Gives 1 MP for each 10 seconds gathered. The count restarts from 0, so 9.99 + 0.02 drops the
// extra 0.01. While m_AutoMPHeal is off the time gathered so far is kept, not cleared.
void MainPlayerController::RegenerateMP(float dt) {
  if (!m_AutoMPHeal) return;
  m_mpTime += dt;
  if (m_mpTime < 10) return;
  m_mpTime = 0;
  PUB_MPHeal(1);
}

// Keys and pads steer as the touch stick does, so not while a window or a fade covers it.
platform::Vec2 MainPlayerController::StickValues() const {
  platform::Vec2 stick = m_Joystick->Direction();
  const platform::Vec2 keys = m_Input ? m_Input->Stick() : platform::Vec2(0);
  if (keys != platform::Vec2(0) && (!m_Ui || m_Ui->ReachedByPointer(m_Joystick->gameObject()))) stick += keys;
  const float length = glm::length(stick);
  // Stick and keys together, or two keys at once, could exceed full speed: (1, 1) has length 1.41
  // and becomes about (0.71, 0.71). Shorter input is left alone, so a half-pushed stick still
  // walks slowly.
  return length > 1 ? stick / length : stick;
}

// Works with two speeds: the raw h and v decide whether to walk and which lights are on, while the
// eased m_CurrentH and m_CurrentV set the pace and the facing.
void MainPlayerController::StepMovement(float dt, const Permissions& allowed) {
  const platform::Vec2 stick = StickValues();
  const float h = stick.x * m_Movespeed;
  const float v = stick.y * m_Movespeed;
  // Held to 1 so that a long frame lands on the wanted speed instead of overshooting it. With t at
  // 0.2, a speed of 0 heading for 5 goes to 1, then 1.8.
  const float t = std::clamp(dt * m_interpolation, 0.0f, 1.0f);
  m_CurrentV = glm::mix(m_CurrentV, v, t);
  m_CurrentH = glm::mix(m_CurrentH, h, t);
  const Vec3 move(m_CurrentH, 0, m_CurrentV);
  JoystickDirect(h, v);

  // Uses the raw stick, so letting go stops the hero at once; the eased speed then fades in the
  // animator alone.
  const bool wantsToWalk = h != 0 || v != 0;
  if (wantsToWalk && allowed.mayWalk) {
    Walk(move, allowed);
  } else {
    Fall();
    if (allowed.mayAct && m_State == ATTACK) {
      // Turns before AutoAttack, so that a swing started in this step is aimed at the target.
      if (m_Enemy) FaceTowards(m_Enemy->transform().position());
      AutoAttack();
    }
  }
  // Stored after any turn made in this step, so Walk compares its new facing with the previous
  // step's. A turn made by FaceTowards is included and does not count as a quick turn later.
  m_PastVec = m_plBodyTra->forward();
  m_Animator->SetFloat(m_AnimParam[kSpeed], glm::length(move));
}

// Gravity pulls a hero who stands, swings or reels as much as one who walks: off a ledge's edge,
// or when the stone under him goes away.
void MainPlayerController::Fall() {
  m_CharCon->SimpleMove(Vec3(0));
}

void MainPlayerController::FaceTowards(Vec3 target) {
  // Height is dropped so the body turns about the vertical axis and doesn't tilt. A target
  // straight above or below leaves no direction, and the facing stays as it was.
  const Vec3 flat(target.x - m_plBodyTra->position().x, 0, target.z - m_plBodyTra->position().z);
  if (glm::length(flat) > 0)
    m_plBodyTra->SetRotation(platform::EulerDegrees(0, platform::YawDegrees(flat), 0));
}

// Walking cancels the combo before it moves the hero. m_AttackCnt goes to -1 so that the next
// SwordAttack counts up to 0, the first swing.
void MainPlayerController::Walk(Vec3 move, const Permissions& allowed) {
  Tell(Report::kStickWalk);
  if (m_ActionFrame) BreakOffAttack();
  SetBool(kAtack1, false);
  m_AttackCnt = -1;
  m_CharCon->SimpleMove(move);
  if (glm::length(move) > 0) {
    m_plBodyTra->SetRotation(platform::EulerDegrees(0, platform::YawDegrees(move), 0));
    const Vec3 facing = m_plBodyTra->forward();
    // A straight reversal flips the eased vector within one step. With t at 0.2, a forward speed
    // of 5 pulled to -5 runs 3, 1.4, 0.12, -0.90: the last step turns the facing by 180 degrees,
    // past the 120 needed, and starts a roll. A stick swept round in an arc spreads its turn over
    // several steps and stays below the limit.
    if (AngleBetween(m_PastVec, facing) >= kQuickTurnAngle && allowed.mayQuickTurn) {
      Roll(facing);
      Tell(Report::kQuickTurnRoll);
    }
  }
  // Auto-attack pauses once the player walks, and stopping does not resume it: SwordAttack has to
  // set m_AttackOn again.
  if (m_AutoAttack) m_AttackOn = false;
}

int MainPlayerController::StickDirection(float h, float v) {
  // A stick pushed along v alone has h = 0 and v > 0, so row 1, column 2 gives 7. At rest, row 1,
  // column 1 gives -1.
  return kDirections[SignIndex(h)][SignIndex(v)];
}

void MainPlayerController::JoystickDirect(float h, float v) {
  const int direction = StickDirection(h, v);
  // The lights are touched just when the direction changes, not on each physics step.
  if (direction != m_joy_direct) {
    for (size_t k = 0; k < m_JoyDirectLight.size(); ++k) {
      // The test for -1 must come first: cast to size_t, it would index far outside m_directFlag.
      // At rest it turns the lights off.
      const bool on = direction >= 0 && m_directFlag[static_cast<size_t>(direction)][k];
      m_JoyDirectLight[k]->SetActive(on);
    }
  }
  m_joy_direct = direction;
}

// ---- drawing and putting away ----------------------------------------------------------------

void MainPlayerController::Holster(platform::Transform* swordPos, platform::Transform* shieldPos) {
  const std::pair<GameObject*, platform::Transform*> moves[] = {{m_Sword, swordPos}, {m_Shiled, shieldPos}};
  for (const auto& [model, anchor] : moves) {
    // The parent is changed first because the local position and rotation below are measured from
    // it; zero and identity put the model exactly on its anchor.
    model->SetParent(&anchor->gameObject(), true);
    model->transform().SetLocalPosition(Vec3(0));
    model->transform().SetLocalRotation(platform::Quat(1, 0, 0, 0));
  }
}

void MainPlayerController::ANM_UnSheathe() {
  Holster(m_SwordUnSheathePos, m_ShiledUnSheathePos);
  m_WeponChangeAnima = false;
}

void MainPlayerController::ANM_Sheathe() {
  // Leaves m_WeponChangeAnima as it is, unlike ANM_UnSheathe. A change from one weapon to another
  // so stays in progress until the new one is drawn.
  Holster(m_SwordSheathePos, m_ShiledSheathePos);
}

void MainPlayerController::ShowTool(GameObject& tool, bool shown) {
  tool.SetActive(shown);
  // Only drawing ends the change; hiding a tool may be just its first half.
  if (shown) m_WeponChangeAnima = false;
}

void MainPlayerController::ANM_HanmmerUnSheathe() {
  ShowTool(*m_Hammer, true);
}
void MainPlayerController::ANM_HanmmerSheathe() {
  ShowTool(*m_Hammer, false);
}
void MainPlayerController::ANM_AxeUnSheathe() {
  ShowTool(*m_Axe, true);
}
void MainPlayerController::ANM_AxeSheathe() {
  ShowTool(*m_Axe, false);
}
void MainPlayerController::ANM_BowUnSheathe() {
  ShowTool(*m_Bow, true);
}
void MainPlayerController::ANM_BowSheathe() {
  ShowTool(*m_Bow, false);
}

void MainPlayerController::ANM_ActionEnd() {
  // An action end that arrives during a weapon change must not free the input early, so
  // m_ActionFrame stays set until an end event finds the change finished.
  if (!m_WeponChangeAnima) m_ActionFrame = false;
}

void MainPlayerController::Tell(Report report) const {
  if (m_Reports) m_Reports(report);
}

// ---- roll ---------------------------------------------------------------------------------------

void MainPlayerController::RollAlongFacing() {
  Roll(m_plBodyTra->forward());
}

// Only asks for the roll. The hero is marked as rolling by ANM_RollStart, when the animation gets
// there, but m_RollOk is cleared here so that the gap already counts as a roll spent.
void MainPlayerController::Roll(Vec3 direction) {
  m_RollOk = false;
  m_RollVec = direction;
  Play(kRollState);
}

void MainPlayerController::ANM_RollStart() {
  // Permissions are asked again because the state may have changed since Roll was called.
  if (!Allowed().rollMayStart) return;
  PlaySE(*m_RollSE);
  // While this is set, PUB_Damege still takes HP but does not play the hit reaction.
  m_RollExec = true;
  m_ActionFrame = true;
}

void MainPlayerController::ANM_RollEnd() {
  m_RollExec = false;
  m_ActionFrame = false;
  // Control returns now, the next roll later: a roll that ends at 1.2 s sets m_RollOk at 1.7 s.
  Invoke(&MainPlayerController::ANM_SUB_RollOk, kRollRecovery);
}

void MainPlayerController::ANM_SUB_RollOk() {
  m_RollOk = true;
}

// ---- examine ----------------------------------------------------------------------------------

bool MainPlayerController::Examine() {
  GameObject* target = m_SerchObj.Get();
  // False tells the caller that nothing was examined, so the tap is still free for another use.
  if (!target || !m_SerchBtn->activeSelf()) return false;
  PlaySE(*m_SerchSE);
  if (auto open = kSerch[static_cast<size_t>(m_Serch)].open) open(*target);
  return true;
}

void MainPlayerController::PUB_EventHit(platform::Collider& col) {
  GameObject& target = col.gameObject();
  const auto it = std::find_if(kSerch.begin(), kSerch.end(),
                               [&](const SerchEntry& e) { return target.CompareTag(e.tag); });
  // An object with some other tag leaves the current target and its button untouched.
  if (it == kSerch.end()) return;
  m_Serch = static_cast<int>(it - kSerch.begin());
  m_SerchObj = &target;
  m_SerchBtn->SetActive(true);
}

void MainPlayerController::PUB_EventHitExit() {
  if (m_SerchObj) PUB_SerchOff();
}

void MainPlayerController::PUB_SerchOff() {
  m_SerchObj.Reset();
  m_SerchBtn->SetActive(false);
}

// ---- stage-name banner ------------------------------------------------------------------------

int MainPlayerController::Lang() const {
  // Read from the store on each call, so a changed language shows in the next text composed.
  return boot::StoredLanguage(store());
}

void MainPlayerController::PUB_StageNameView(int stage) {
  assert(stage >= 0 && stage < static_cast<int>(m_StageName.size()) &&
         "PUB_StageNameView takes a STAGE_TYPE");
  StageNameShow(boot::Localized(m_StageName[static_cast<size_t>(stage)], Lang()));
}

void MainPlayerController::PUB_SubStageNameView() {
  StageNameShow(boot::Localized(m_SubStageName, Lang()));
}

void MainPlayerController::StageNameShow(std::string_view text) {
  m_StageNameText->SetText(text);
  // Fades left from an earlier banner would go on writing the same alpha, and an old fade-out
  // could hide the new name.
  for (platform::Tween& t : m_StageNameFades) t.Kill();
  platform::CanvasGroup* group = m_StageNameCan;
  // The pointer is captured by value because the tweens call these after this function has
  // returned.
  auto get = [group] { return group->alpha; };
  auto set = [group](float a) { group->alpha = a; };
  platform::Tweens& tweens = platform::Tweens::Of(world());
  m_StageNameFades[0] = tweens.To<float>(*this, *group, get, set, 1.0f, 0.5f);
  // The delay counts from the same start as the fade-in: in by 0.5 s, held until 1.0 s, gone at
  // 1.5 s.
  m_StageNameFades[1] = tweens.To<float>(*this, *group, get, set, 0.0f, 0.5f).SetDelay(1.0f);
}

}  // namespace player
