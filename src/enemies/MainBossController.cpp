/*
 * Runs a boss fight from its start to the hero's way home. FixedUpdate chooses between special
 * attack, pause, chase and normal attack, but the clips' events decide when a strike hurts and
 * when an attack is over, so the frame flags are set on one side and cleared on the other.
 * PUB_DamegeHit leads to Die, which only disarms the boss and starts the death clip. The clip's
 * ANM_Die event then makes the victory final, pays the hero and schedules the medal or the journey
 * home. OnDisable puts the boss back at its waiting place with fresh values.
 */
#include "enemies/MainBossController.hpp"

#include <algorithm>
#include <string>

#include "boot/SaveKeys.hpp"
#include "boot/SaveReader.hpp"
#include "dungeon/BaseGateController.hpp"
#include "enemies/MonsterRules.hpp"
#include "hub/MainGetNewMedalWindow.hpp"
#include "hub/MainMedalWindow.hpp"
#include "hub/TroffiTabView.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/SoundPlayer.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/FloatingTextDisplay.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/MainPlayerController.hpp"

namespace enemies {
namespace keys = boot::keys;
using platform::Vec3;

std::string MainBossController::CompletionKey(bool eventFlag, int bossIdx) {
  return eventFlag ? keys::SubEnd(bossIdx) : keys::BossEnd(bossIdx);
}

// ---- creation ------------------------------------------------------------------------------------

void MainBossController::Awake() {
  // The order matters: the check needs the found objects, the ids are read through m_animator, and
  // MonsterInitalise already uses m_AttackParam and the attack volumes.
  FindObjects();
  RequireReferences();
  m_MoveParam = m_animator->ParameterId("move");
  m_AttackParam = m_animator->ParameterId("attack");
  m_SPAttackState = m_animator->StateId("SPAttack");
  m_DieState = m_animator->StateId("Die");
  MonsterInitalise();
}

void MainBossController::FindObjects() {
  if (platform::GameObject* hero = scene().FindWithTag("Player")) {
    m_Player = &hero->transform();
    m_MplCtr = hero->GetComponent<player::MainPlayerController>();
  }
  m_animator = GetComponent<platform::Animator>();
  m_capCol = GetComponent<platform::CapsuleCollider>();
  if (platform::GameObject* se = scene().FindWithTag("SEAudio"))
    m_audio = se->GetComponent<platform::SoundPlayer>();
  if (platform::GameObject* window = scene().Find("GetNewMedalWindow")) {
    m_NewMedalWindow = window->GetComponent<hub::MainGetNewMedalWindow>();
    m_NewMedalToggle = window->GetComponent<platform::WindowToggle>();
  }
}

void MainBossController::RequireReferences() const {
  // A pointer that is never null, entered where a reference isn't needed. With m_SPAttack off, for
  // instance, an unset m_SPHitSenser passes the check.
  const void* present = this;
  platform::RequireSceneReferences(
      *this, "MainBossController",
      {VALDRUNE_SCENE_REF(m_HitSenser),
       {m_SPAttack ? static_cast<const void*>(m_SPHitSenser) : present, "m_SPHitSenser (m_SPAttack is set)"},
       VALDRUNE_SCENE_REF(m_HitEffect),
       VALDRUNE_SCENE_REF(m_ClitHitEffect),
       {m_DeathEffect ? present : nullptr, "m_DeathEffect"},
       VALDRUNE_SCENE_REF(m_DamegeSE),
       VALDRUNE_SCENE_REF(m_DieSE),
       VALDRUNE_SCENE_REF(m_InitTra),
       VALDRUNE_SCENE_REF(m_TroffiTab),
       VALDRUNE_SCENE_REF(m_BaseMng),
       // Found, not set: the hero and the sound-effect player by tag, the own animator and body.
       {m_MplCtr.Get(), "m_MplCtr"},
       VALDRUNE_SCENE_REF(m_audio),
       VALDRUNE_SCENE_REF(m_animator),
       {m_animator ? m_animator->controller.get() : nullptr, "the controller of m_animator"},
       VALDRUNE_SCENE_REF(m_capCol),
       {m_MedalFlag ? static_cast<const void*>(m_NewMedalWindow) : present,
        "the window \"GetNewMedalWindow\" (m_MedalFlag is set)"},
       {m_MedalFlag ? static_cast<const void*>(m_NewMedalToggle) : present,
        "the window toggle of \"GetNewMedalWindow\""}});
}

// The special attack and pause timers keep running across initialisations, as the fight's rhythm.
void MainBossController::MonsterInitalise() {
  // At least 1, so that even a base value of 0 gives a boss that has to be hit before it dies.
  m_MAXHP = m_HP = std::max(1, m_BaseHP);
  m_ATK = std::max(0, m_BaseATK);
  m_EXP = std::max(0, m_BaseEXP);
  m_GOLD = std::max(0, m_BaseGOLD);
  m_SpAttackInterval = random().Range(kSpecialMin, kSpecialMax);
  m_ActionInterval = random().Range(kPauseMin, kPauseMax);
  StopCharge();
  AttackVolumes(false);
  m_Execute = m_RotationFrame = m_AttackFrame = m_SPAttackFrame = false;
  m_animator->SetBool(m_AttackParam, false);
}

// Leaving the area, or the end of the death. A death cut short (the area switched off between the
// killing hit and the end of the death clip) is undone, so the boss can be fought again.
void MainBossController::OnDisable() {
  // Comes before the early return: a hero who has this boss as his target must let go of it even
  // when the object is being destroyed.
  ReleaseHeroLock();
  if (gameObject().IsBeingDestroyed()) return;
  // After a finished death this does nothing and m_DeathFlag stays set, so the beaten boss neither
  // acts nor takes damage if its object is switched on again.
  UndoUnfinishedDeath();
  MonsterInitalise();
  transform().SetPositionAndRotation(m_InitTra->position(), m_InitTra->rotation());
}

void MainBossController::UndoUnfinishedDeath() {
  if (!m_DeathFlag || m_DeathDone) return;
  m_DeathFlag = false;
  // Takes back the lift that Die added. The guard above ties it to exactly one Die, so the capsule
  // can't drift downwards over several visits.
  m_capCol->center.y -= kCapsuleLift;
}

void MainBossController::ReleaseHeroLock() {
  player::MainPlayerController* hero = m_MplCtr.Get();
  // The comparison leaves a lock on some other target alone.
  if (hero && hero->m_Enemy.Get() == &gameObject()) hero->PUB_EnemyHitExit();
}

// ---- behaviour ------------------------------------------------------------------------------------

void MainBossController::FixedUpdate() {
  if (!m_Execute || m_DeathFlag || m_SPAttackFrame) return;
  const float dt = time().DeltaTime();
  // Runs on during normal attacks, though a special attack only begins between them. Without
  // m_SPAttack the timer stays at 0 and never reaches the interval of at least 20 s.
  if (m_SPAttack) m_SpAttackTime += dt;
  if (!m_AttackFrame) {
    if (m_SpAttackTime >= m_SpAttackInterval) {
      StartSpecialAttack();
      return;
    }
    // Has to run before the test of m_IdleFlag: a paused boss gets no further than that test, and
    // only DecidePause can lift the pause.
    if (!m_NonIdle) DecidePause(dt);
    if (m_IdleFlag) return;
  }
  const float d = glm::distance(transform().position(), m_Player->position());
  if (d > stopDistance && !m_AttackFrame) {
    m_animator->SetBool(m_MoveParam, true);
    TurnToward(transform(), m_Player->position(), kChaseTurn);
    // Scaled by the time step: at moveSpeed 2 and a step of 0.02 s the boss advances 0.04 units.
    transform().SetPosition(transform().position() + transform().forward() * (moveSpeed * dt));
    return;
  }
  // Holds the boss in its attack even if the hero steps out of range; the chase resumes only after
  // ANM_AttackFin clears the flag.
  m_AttackFrame = true;
  // The boss keeps turning to the hero until ANM_AttackStart sets m_RotationFrame. From then on
  // its direction is fixed, and the hero can step aside.
  if (!m_RotationFrame) {
    TurnToward(transform(), m_Player->position(), kAimTurn);
    m_animator->SetBool(m_MoveParam, false);
    m_animator->SetBool(m_AttackParam, true);
  }
}

void MainBossController::StartSpecialAttack() {
  m_SpAttackTime = 0;
  // Stops FixedUpdate altogether, timers included, until the clip's ANM_SPAttackFin event clears
  // it.
  m_SPAttackFrame = true;
  m_RotationFrame = false;
  m_SpAttackInterval = random().Range(kSpecialMin, kSpecialMax);
  m_animator->SetBool(m_AttackParam, false);
  m_animator->Play(m_SPAttackState);
}

// Every m_ActionInterval seconds the pause is lifted, and one time in four taken again.
void MainBossController::DecidePause(float dt) {
  m_ActionTime += dt;
  // The length of the interval is not redrawn here; it stays the one MonsterInitalise drew. At 4
  // s, a pause taken now lasts at least until the next decision 4 s later.
  if (m_ActionTime < m_ActionInterval) return;
  m_IdleFlag = false;
  m_ActionTime = 0;
  if (random().Range(0, kPauseDraws) == kPauseDraw) {
    m_IdleFlag = true;
    m_animator->SetBool(m_MoveParam, false);
  }
}

// ---- damage --------------------------------------------------------------------------------------

// Only the sword's hits arrive here (the damage sensor absorbs the hammer); a boss never staggers.
void MainBossController::PUB_DamegeHit(int damege, int /*clit*/) {
  if (m_DeathFlag) return;
  player::MainPlayerController& hero = *m_MplCtr;
  m_HitEffect->Play();
  m_audio->PlayOneShot(*m_DamegeSE);
  // A negative value counts as 0, so a hit can't heal the boss.
  int dmg = std::max(0, damege);
  int kind = kNormalKind;
  if (RollsCritical(random(), hero.m_MLUC, hero.m_ClitMax)) {
    m_ClitHitEffect->Play();
    dmg = Multiplied(dmg, kCriticalFactor);
    kind = kCriticalKind;
  } else {
    m_HitEffect->Play();
  }
  hero.m_FloatingText->Show(transform().position(), std::to_string(dmg), kind);
  // Subtracted in long long, where two ints can't overflow. With 5 HP left, a hit of 12 gives -7,
  // which still counts as dead below.
  m_HP = Saturate(static_cast<long long>(m_HP) - dmg);
  // Called after the subtraction, so that the hero's side finds the new m_HP in the boss it is
  // handed.
  hero.PUB_BossEnemyStateUpdate(*this, gameObject());
  if (dmg > hero.m_max_damege) {
    store().SetInt(keys::MaxDamege, dmg);
    hero.m_max_damege = dmg;
  }
  if (m_HP <= 0) Die();
}

// A dead boss strikes no more, whichever attack it was in: both volumes and the charge go off.
void MainBossController::Die() {
  // Set first, as it is what turns away further hits and late strike events. The kill is counted
  // here, at the killing hit, while the completion flag and the pay wait for ANM_Die.
  m_DeathFlag = true;
  m_Execute = false;
  m_capCol->center.y += kCapsuleLift;
  AttackVolumes(false);
  StopCharge();
  m_animator->Play(m_DieState);
  platform::SaveStore& st = store();
  st.SetInt(keys::Kill, Saturate(static_cast<long long>(boot::SaveReader(st).Int(keys::Kill, 0)) + 1));
}

// ---- animation events ------------------------------------------------------------------------------

const platform::AnimationEventTable& MainBossController::AnimationEvents() const {
  using C = MainBossController;
  // Built once and shared by all bosses. The strings are the event names the clips use, so
  // renaming a method must not change them. The ANM_SUB_ methods are missing because Invoke calls
  // them, not a clip.
  static const platform::AnimationEventTable table{platform::AnimationEventTable::Of<C>({
      {"ANM_AttackStart", &C::ANM_AttackStart},
      {"ANM_AttackEnd", &C::ANM_AttackEnd},
      {"ANM_AttackFin", &C::ANM_AttackFin},
      {"ANM_SPAttackRady", &C::ANM_SPAttackRady},
      {"ANM_SPAttackStart", &C::ANM_SPAttackStart},
      {"ANM_SPAttackEnd", &C::ANM_SPAttackEnd},
      {"ANM_SPAttackFin", &C::ANM_SPAttackFin},
      {"ANM_Hit", &C::ANM_Hit},
      {"ANM_Die", &C::ANM_Die},
  })};
  return table;
}

void MainBossController::AttackVolumes(bool on) {
  m_HitSenser->SetEnabled(on);
  // Null is allowed for a boss without a special attack.
  if (m_SPHitSenser) m_SPHitSenser->SetEnabled(on);
}

void MainBossController::PlayEffectOf(platform::GameObject* object) {
  if (!object) return;
  if (auto* effect = object->GetComponent<platform::ParticleSystem>()) effect->Play();
}

void MainBossController::StopCharge() {
  // The growth ends before the scale is reset, or the tween could overwrite it. Back at 1, the
  // next charge grows from 1 to kChargeScale again.
  m_Charge.Kill();
  if (!m_SPeffect) return;
  if (auto* effect = m_SPeffect->GetComponent<platform::ParticleSystem>()) effect->Pause();
  m_SPeffect->transform().SetLocalScale(Vec3(1));
  m_SPeffect->SetActive(false);
}

// A strike whose event fires in the frame of the killing hit stays harmless.
void MainBossController::ANM_AttackStart() {
  if (m_DeathFlag) return;
  m_HitSenser->SetEnabled(true);
  m_RotationFrame = true;
}

void MainBossController::ANM_AttackEnd() {
  // Only the volume goes off. m_AttackFrame stays set until ANM_AttackFin, so the boss doesn't
  // walk during the rest of the clip.
  m_HitSenser->SetEnabled(false);
}

void MainBossController::ANM_AttackFin() {
  m_RotationFrame = m_AttackFrame = false;
  m_animator->SetBool(m_AttackParam, false);
}

void MainBossController::ANM_SPAttackRady() {
  if (m_DeathFlag || !m_SPeffect) return;
  m_SPeffect->SetActive(true);
  PlayEffectOf(m_SPeffect);
  m_Charge.Kill();
  m_Charge = platform::Tweens::Of(world()).Scale(*this, m_SPeffect->transform(), kChargeScale, kChargeTime);
}

void MainBossController::ANM_SPAttackStart() {
  if (m_DeathFlag) return;
  PlayEffectOf(m_SPeffect2);
  StopCharge();
  // Armed only now: during the charge that ANM_SPAttackRady shows, the special attack does no harm
  // yet.
  if (m_SPHitSenser) m_SPHitSenser->SetEnabled(true);
}

void MainBossController::ANM_SPAttackEnd() {
  if (m_SPHitSenser) m_SPHitSenser->SetEnabled(false);
}

void MainBossController::ANM_SPAttackFin() {
  m_SPAttackFrame = false;
}

// Runs once per death: the flag, the payout, the banner and the medal are never given twice.
void MainBossController::ANM_Die() {
  if (!m_DeathFlag || m_DeathDone) return;
  // Must be set before the object is switched off below: OnDisable would otherwise take this for a
  // death cut short and revive the boss.
  m_DeathDone = true;
  store().SetInt(CompletionKey(m_EventFlag, m_BossIdx), 1);
  m_audio->PlayOneShot(*m_DieSE);
  ReleaseHeroLock();
  // Played before the object goes off, because OnDisable moves the boss back to m_InitTra and the
  // place of death would be lost.
  m_DeathEffectSlot.Play(scene(), m_DeathEffect, transform().position());
  gameObject().SetActive(false);
  // OnDisable's reset doesn't change the pay: MonsterInitalise takes m_EXP and m_GOLD straight
  // from the base values, without a draw.
  m_MplCtr->PUB_UpdateEXP(m_EXP, m_GOLD);
  AttackVolumes(false);
  m_RotationFrame = m_AttackFrame = m_SPAttackFrame = m_Execute = false;
  m_TroffiTab->PUB_View(m_TroffiIdx);
  // With a new medal the hero leaves 1 + 6 = 7 s after the death, with one he already owns after 1
  // s, and without a medal after 4 s.
  if (m_MedalFlag)
    Invoke(&MainBossController::ANM_SUB_DieMedal, kMedalDelay);
  else
    Invoke(&MainBossController::ANM_SUB_DieEnd, kHomeDelay);
}

// The medal is stored before anything is shown: it is never lost, whatever happens to the window.
void MainBossController::ANM_SUB_DieMedal() {
  // The same kind serves the save key and the window, so what is shown is what was stored.
  const int kind = hub::MainMedalWindow::NearestMedal(m_MonsterType);
  const std::string key = keys::Medal(kind);
  if (boot::SaveReader(store()).Int(key, 0) != 0) {
    SendHeroHome();
    return;
  }
  store().SetInt(key, 1);
  log().Info("new medal " + key);
  if (HeroFellOrLeft()) return;
  m_NewMedalWindow->PUB_Open(kind);
  Invoke(&MainBossController::ANM_SUB_DieEndMedal, kMedalShown);
}

void MainBossController::ANM_SUB_DieEndMedal() {
  m_NewMedalToggle->Hide();
  // Tests the hero's state once more, since he may have fallen or left while the medal was shown.
  SendHeroHome();
}

void MainBossController::ANM_SUB_DieEnd() {
  SendHeroHome();
}

// A hero who fell in the same moment as the boss goes home through the game-over window, and one
// who is home already needs no second journey: neither gets a window or a trip from the boss.
bool MainBossController::HeroFellOrLeft() const {
  return m_MplCtr->m_GameOver || !m_BaseMng->m_NowArea->activeInHierarchy();
}

void MainBossController::SendHeroHome() {
  if (!HeroFellOrLeft()) m_BaseMng->PUB_Move();
}

}  // namespace enemies
