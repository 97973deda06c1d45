// The hero's fighting side: the sword combo and its step-in, auto-attack, the lock-on and target
// panel, the magic tools and the arrow, damage taken, the hit reaction, death and revival.
#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <climits>
#include <string>

#include "boot/SaveKeys.hpp"
#include "boot/SaveReader.hpp"
#include "enemies/MainBossController.hpp"
#include "enemies/MainEnemyController.hpp"
#include "hub/MainMagicBallWindow.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/VirtualCamera.hpp"
#include "platform/ui/FloatingTextDisplay.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiTweens.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/MainPlayerController.hpp"
#include "player/PlayerEnemySenser.hpp"

namespace player {
namespace keys = boot::keys;
using platform::GameObject;
using platform::Vec3;

namespace {
constexpr float kStepInSpeed = 11;       // units/s
constexpr float kStepInReach = 2;        // units: farther than this the first swing steps in
constexpr float kToolVolumeTime = 0.3f;  // seconds the hammer and axe volumes stay on
constexpr float kPanelShownX = -147;
constexpr float kPanelHiddenX = 200;
constexpr float kPanelSlide = 0.5f;  // seconds
constexpr float kRevivalShare = 0.3f;
constexpr int kDeathCameraPriority = 50;
constexpr int kComboSlots = 4;  // the combo medal's fourth swing included
constexpr int kDamageKind = 6;

template <class T>
T* FindComponentNamed(const platform::Scene& scene, std::string_view name) {
  GameObject* object = scene.Find(name);
  return object ? object->GetComponent<T>() : nullptr;
}

// "HP / max" composed in place: refreshed on every hit, it must not allocate.
void ShowHP(platform::Text& text, int hp, int maximum) {
  std::array<char, 32> buffer;
  char* end = std::to_chars(buffer.data(), buffer.data() + 12, std::max(0, hp)).ptr;
  for (char c : std::string_view(" / ")) *end++ = c;
  end = std::to_chars(end, buffer.data() + buffer.size(), maximum).ptr;
  text.SetText(std::string_view(buffer.data(), static_cast<size_t>(end - buffer.data())));
}
}  // namespace

// ---- creation --------------------------------------------------------------------------------

void MainPlayerController::FindCombatObjects() {
  const platform::Scene& s = scene();
  LockOn = FindComponentNamed<platform::ParticleSystem>(s, "LockOn");
  m_dashEf = FindComponentNamed<platform::ParticleSystem>(s, "DushStepEffect");
  m_BallWind = FindComponentNamed<hub::MainMagicBallWindow>(s, "MagicBallWindow");
  m_GameOverWindow = FindComponentNamed<platform::WindowToggle>(s, "GameOverWindow");
  if (m_EnemyCol) m_EnemySenser = m_EnemyCol->GetComponent<PlayerEnemySenser>();
}

void MainPlayerController::RequireCombatReferences() const {
  const bool combo = m_SwordSE.size() >= kComboSlots && m_SlashEf.size() >= kComboSlots &&
                     std::none_of(m_SwordSE.begin(), m_SwordSE.end(), [](auto* c) { return !c; }) &&
                     std::none_of(m_SlashEf.begin(), m_SlashEf.end(), [](auto* e) { return !e; });
  platform::RequireSceneReferences(*this, "MainPlayerController",
                                   {VALDRUNE_SCENE_REF(m_swordCol),
                                    VALDRUNE_SCENE_REF(m_HammerCol),
                                    VALDRUNE_SCENE_REF(m_AxeCol),
                                    VALDRUNE_SCENE_REF(m_EnemyCol),
                                    VALDRUNE_SCENE_REF(m_mnState),
                                    VALDRUNE_SCENE_REF(m_mnHPGage),
                                    VALDRUNE_SCENE_REF(m_mnHPText),
                                    VALDRUNE_SCENE_REF(m_mnNameText),
                                    {combo ? this : nullptr, "m_SwordSE and m_SlashEf, four entries each"},
                                    VALDRUNE_SCENE_REF(m_HammerEF),
                                    VALDRUNE_SCENE_REF(m_AxeEF),
                                    VALDRUNE_SCENE_REF(m_HammerSE),
                                    VALDRUNE_SCENE_REF(m_AxeSE),
                                    VALDRUNE_SCENE_REF(m_DamegeSE),
                                    VALDRUNE_SCENE_REF(m_DashSE),
                                    VALDRUNE_SCENE_REF(m_ShotPos),
                                    {m_arrow ? this : nullptr, "m_arrow"},
                                    VALDRUNE_SCENE_REF(m_MPCharge),
                                    VALDRUNE_SCENE_REF(m_Vcam),
                                    // Found, not set: by name, and the sensor on m_EnemyCol's object.
                                    VALDRUNE_SCENE_REF(LockOn),
                                    VALDRUNE_SCENE_REF(m_dashEf),
                                    VALDRUNE_SCENE_REF(m_BallWind),
                                    VALDRUNE_SCENE_REF(m_GameOverWindow),
                                    VALDRUNE_SCENE_REF(m_EnemySenser)});
}

void MainPlayerController::PrepareCombat() {
  m_LockOnHome = LockOn->gameObject().parent();
  LockOn->gameObject().SetActive(false);
  m_Vcam->priority = 0;
}

void MainPlayerController::StrikeVolumesOff() {
  m_swordCol->SetEnabled(false);
  m_HammerCol->SetEnabled(false);
  m_AxeCol->SetEnabled(false);
}

// ---- sword ------------------------------------------------------------------------------------

float MainPlayerController::TargetDistance() const {
  return glm::distance(transform().position(), m_Enemy->transform().position());
}

void MainPlayerController::SwordAttack() {
  m_ActionFrame = true;
  if (m_AutoAttack && !m_AttackOn) m_AttackOn = true;
  if (m_Enemy && TargetDistance() > kStepInReach && !m_AttackDist) {
    m_AttackDist = true;
    Play(kStepState);
    return;
  }
  SetBool(kAtack1, true);
  m_AttackCnt = m_AttackCnt < m_AttackCntMax ? m_AttackCnt + 1 : 0;
  m_Animator->SetInteger(m_AnimParam[kSwordCnt], m_AttackCnt);
}

// The dash keeps turning to a target that moves, so it ends in front of it.
void MainPlayerController::StepIn() {
  if (m_Enemy) FaceTowards(m_Enemy->transform().position());
  m_CharCon->SimpleMove(m_plBodyTra->forward() * kStepInSpeed);
  if (m_Enemy && TargetDistance() > kStepInReach) return;
  FinishStepIn();
}

void MainPlayerController::FinishStepIn() {
  m_AttackCnt = 0;
  SetBool(kAtack1, true);
  m_Animator->SetInteger(m_AnimParam[kSwordCnt], 0);
  Play(kAttack1State);
  m_AttackDist = false;
}

void MainPlayerController::ANM_StepStart() {
  PlaySE(*m_DashSE);
  m_dashEf->transform().SetPosition(transform().position());
  m_dashEf->Play();
}

void MainPlayerController::ANM_SwordStepEND() {
  if (m_AttackDist) FinishStepIn();
}

void MainPlayerController::ANM_AttackStart() {
  const int index = m_Animator->GetInteger(m_AnimParam[kSwordCnt]);
  if (index < 0) return;
  const size_t slot = std::min(static_cast<size_t>(index), m_SwordSE.size() - 1);
  PlaySE(*m_SwordSE[slot]);
  m_swordCol->SetEnabled(true);
  m_SlashEf[std::min(slot, m_SlashEf.size() - 1)]->Play();
  Tell(Report::kSwordSwing);
}

void MainPlayerController::ANM_AttackEnd() {
  m_swordCol->SetEnabled(false);
  m_ActionFrame = false;
}

void MainPlayerController::ANM_AttackMotionEnd() {
  SetBool(kAtack1, false);
  m_AttackCnt = -1;
  m_ActionFrame = false;
}

// The stick breaking off a swing under auto-attack skips the swing's end events: free the input
// and sheathe the blade's volume here, or every later action would be refused.
void MainPlayerController::BreakOffAttack() {
  m_ActionFrame = false;
  m_swordCol->SetEnabled(false);
}

// The automatic swing never examines: only the player's own tap opens gates, doors and signs.
void MainPlayerController::AutoAttack() {
  if (!m_AutoAttack) return;
  if (!m_Enemy) {
    m_AttackOn = false;
    return;
  }
  if (m_AttackOn) SwordAttack();
}

void MainPlayerController::PUB_SetAutoMode(bool mode) {
  m_AutoAttack = mode;
  if (mode) {
    m_ClitMax = 20;
    m_NockMax = 8;
  } else {
    m_AttackOn = false;
    m_ClitMax = 15;
    m_NockMax = 5;
  }
}

// ---- magic tools ------------------------------------------------------------------------------

void MainPlayerController::ANM_HammerStart() {
  PlaySE(*m_HammerSE);
}

void MainPlayerController::ANM_HammerActionEnd() {
  m_HammerEF->Play();
  m_HammerCol->SetEnabled(true);
  SetBool(kHammerUse, false);
  Invoke(&MainPlayerController::ANM_SUB_HammerColEnd, kToolVolumeTime);
}

void MainPlayerController::ANM_SUB_HammerColEnd() {
  m_HammerCol->SetEnabled(false);
}

void MainPlayerController::ANM_AxeStart() {
  PlaySE(*m_AxeSE);
}

void MainPlayerController::ANM_AxeActionEnd() {
  m_AxeEF->Play();
  m_AxeCol->SetEnabled(true);
  SetBool(kAxeUse, false);
  Invoke(&MainPlayerController::ANM_SUB_AxeColEnd, kToolVolumeTime);
}

void MainPlayerController::ANM_SUB_AxeColEnd() {
  m_AxeCol->SetEnabled(false);
}

void MainPlayerController::ANM_BowActionEnd() {
  ShootArrow();
  SetBool(kBowUse, false);
}

// Arrows fly from the shot position along the body's facing on their own; a few copies are kept
// and sent out again, the oldest first, so loosing arrows spawns nothing once the quiver is made.
// They fly free of the hero, not as children of the shot position, so his turning never swings
// an arrow in flight.
void MainPlayerController::ShootArrow() {
  const Vec3 at = m_ShotPos->position();
  const platform::Quat facing = m_plBodyTra->rotation();
  platform::Ref<GameObject>& slot = m_Arrows[m_NextArrow];
  m_NextArrow = (m_NextArrow + 1) % m_Arrows.size();
  GameObject* arrow = slot.Get();
  if (!arrow) {
    arrow = &scene().Instantiate(m_arrow, nullptr, at, facing);
    slot = arrow;
    return;
  }
  arrow->SetActive(false);
  arrow->transform().SetPositionAndRotation(at, facing);
  arrow->SetActive(true);
}

// ---- lock-on ----------------------------------------------------------------------------------

void MainPlayerController::PUB_EnemyHit(GameObject& obj) {
  if (m_EnemyHeld) return;
  m_Enemy = &obj;
  m_EnemyHeld = true;
  GameObject& marker = LockOn->gameObject();
  marker.SetActive(true);
  marker.SetParent(&obj, true);
  marker.transform().SetLocalPosition(Vec3(0, 0.1f, 0));
  marker.transform().SetLocalRotation(platform::Quat(1, 0, 0, 0));
  marker.transform().SetLocalScale(Vec3(1));
  LockOn->Play();
  ShowTarget(obj);
  SlidePanel(kPanelShownX);
}

// The same lock as a monster's: the panel reads whichever controller the target carries.
void MainPlayerController::PUB_BossEnemyHit(GameObject& obj) {
  PUB_EnemyHit(obj);
}

void MainPlayerController::ShowTarget(const GameObject& obj) {
  std::string_view name;
  int hp = 0;
  int maxHP = 0;
  if (const auto* boss = obj.GetComponent<enemies::MainBossController>()) {
    name = boot::Localized(boss->m_BossName, Lang());
    hp = boss->m_HP;
    maxHP = boss->m_MAXHP;
  } else if (const auto* enemy = obj.GetComponent<enemies::MainEnemyController>()) {
    const bool named =
        enemy->m_MonsterType >= 0 && static_cast<size_t>(enemy->m_MonsterType) < m_MonsterName.size();
    assert(named && "a monster was locked on whose MONSTER_TYPE has no name in m_MonsterName");
    if (named) name = boot::Localized(m_MonsterName[static_cast<size_t>(enemy->m_MonsterType)], Lang());
    hp = enemy->m_HP;
    maxHP = enemy->m_MAXHP;
  } else {
    return;
  }
  m_mnHPGage->minValue = 0;
  m_mnHPGage->maxValue = static_cast<float>(maxHP);
  ShowTargetHP(hp, maxHP);
  m_mnNameText->SetText(name);
}

// The killing hit leaves the target below 0 HP; the panel shows 0.
void MainPlayerController::ShowTargetHP(int hp, int maxHP) {
  m_mnHPGage->SetValueWithoutNotify(static_cast<float>(std::max(0, hp)));
  ShowHP(*m_mnHPText, hp, maxHP);
}

void MainPlayerController::PUB_EnemyStateUpdate(const enemies::MainEnemyController& enemy,
                                                const GameObject& obj) {
  if (m_EnemyHeld && m_Enemy.Get() == &obj) ShowTargetHP(enemy.m_HP, enemy.m_MAXHP);
}

void MainPlayerController::PUB_BossEnemyStateUpdate(const enemies::MainBossController& boss,
                                                    const GameObject& obj) {
  if (m_EnemyHeld && m_Enemy.Get() == &obj) ShowTargetHP(boss.m_HP, boss.m_MAXHP);
}

// Released, the lock goes at once to the nearest monster still inside the sensor (never the one
// just released): the sensor's volume needs no re-arming, so the lock never flickers.
void MainPlayerController::PUB_EnemyHitExit() {
  if (!m_EnemyHeld) return;
  const GameObject* released = m_Enemy.Get();
  m_Enemy.Reset();
  m_EnemyHeld = false;
  HideLockOn();
  SlidePanel(kPanelHiddenX);
  if (GameObject* next = m_EnemySenser->NearestInside(released)) PUB_EnemyHit(*next);
}

// The marker goes home rather than staying on its old target, which may be removed with it.
void MainPlayerController::HideLockOn() {
  LockOn->Pause();
  GameObject& marker = LockOn->gameObject();
  marker.SetActive(false);
  marker.SetParent(m_LockOnHome, true);
}

void MainPlayerController::SlidePanel(float x) {
  m_PanelSlide.Kill();
  m_PanelSlide = platform::UiTweens::AnchorMove(
      *this, *m_mnState, platform::Vec2(x, m_mnState->anchoredPosition.y), kPanelSlide);
}

// ---- damage taken -----------------------------------------------------------------------------

// Damage below VIT never heals: it is 0 or 1.
void MainPlayerController::PUB_Damege(int dm, bool Nock) {
  if (m_GameOver || m_EventOn) return;
  PlaySE(*m_DamegeSE);
  long long d = static_cast<long long>(dm) - m_VIT;
  if (d < 0) d = random().Range(0, 2);
  const int damage = static_cast<int>(std::min<long long>(d, INT_MAX));
  AnnounceAmount("", damage, "", kDamageKind);
  m_HP = static_cast<int>(std::max<long long>(m_HPFloor, static_cast<long long>(m_HP) - damage));
  RefreshHPDisplay();
  if (m_HP <= 0) GameOver();
  if (!m_RollExec && Nock && !m_GameOver) Play(kHitState);
  store().SetInt(keys::HP, m_HP);
  RefreshStatus();
}

void MainPlayerController::EndCombo() {
  m_swordCol->SetEnabled(false);
  SetBool(kAtack1, false);
  m_AttackCnt = -1;
  m_Animator->SetInteger(m_AnimParam[kSwordCnt], -1);
  m_AttackDist = false;
}

// The bow's bool goes with the others: a reaction that cut the draw would otherwise loose an
// arrow unpaid when the hero stands again.
void MainPlayerController::ANM_HitStart() {
  m_RollOk = true;
  m_RollExec = false;
  m_Hit = true;
  m_ActionFrame = true;
  EndCombo();
  m_HammerCol->SetEnabled(false);
  SetBool(kHammerUse, false);
  m_AxeCol->SetEnabled(false);
  SetBool(kAxeUse, false);
  SetBool(kBowUse, false);
  MatchWeaponsToState();
  m_WeponChangeAnima = false;
}

void MainPlayerController::ANM_HitEnd() {
  m_Hit = false;
  m_ActionFrame = false;
}

// ---- death and revival -----------------------------------------------------------------------

void MainPlayerController::GameOver() {
  m_RollOk = true;
  m_RollExec = false;
  m_Hit = false;
  m_GameOver = true;
  EndCombo();
  if (m_AutoAttack) m_AttackOn = false;
  m_HammerCol->SetEnabled(false);
  SetBool(kHammerUse, false);
  m_AxeCol->SetEnabled(false);
  SetBool(kAxeUse, false);
  SetBool(kBowUse, false);
  m_ActionFrame = false;
  Play(kGameOverState);
  m_Vcam->priority = kDeathCameraPriority;
}

void MainPlayerController::ANM_GameOver() {
  if (!m_GameOver) return;
  platform::SaveStore& st = store();
  const long long died = boot::SaveReader(st).Int(keys::Die, 0);
  st.SetInt(keys::Die, static_cast<int>(std::min<long long>(died + 1, INT_MAX)));
  m_GameOverWindow->Show();
}

void MainPlayerController::PUB_RebornParm() {
  m_HP = static_cast<int>(static_cast<float>(MaxHP()) * kRevivalShare);
  RefreshHPDisplay();
  store().SetInt(keys::HP, m_HP);
  m_MP = static_cast<int>(static_cast<float>(MaxMP()) * kRevivalShare);
  RefreshMPDisplay();
  store().SetInt(keys::MP, m_MP);
  RefreshStatus();

  Play(IdleOfState());
  m_Vcam->priority = 0;
  m_WeponChangeAnima = false;
  m_GameOver = false;
  m_Animator->SetFloat(m_AnimParam[kSpeed], 0);
  m_RollOk = true;
  m_RollExec = false;
  m_CurrentV = m_CurrentH = 0;
  m_Hit = false;

  EndCombo();
  m_ActionFrame = false;
  PUB_WrapBallUseMode(true);
}

void MainPlayerController::PUB_WrapBallUseMode(bool mode) {
  m_BallWind->m_UseOk = mode;
}

}  // namespace player
