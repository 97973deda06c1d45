/*
 * Runs an ordinary monster from spawn to payout. The awareness sensor's calls switch m_isHit, and
 * while it is set FixedUpdate chases the hero or attacks him; the clips' events arm and disarm the
 * attack volume and clear the frame flags. PUB_DamegeHit takes hits and calls Die at 0 HP, and the
 * death clip's ANM_DieEnd switches the object off, reports to the room, the group or m_OnDeath,
 * and pays. The same object is used again: each OnEnable clears the flags and draws a new level
 * and new values.
 */
#include "enemies/MainEnemyController.hpp"

#include <algorithm>
#include <cassert>
#include <climits>
#include <string>

#include "boot/SaveKeys.hpp"
#include "boot/SaveReader.hpp"
#include "dungeon/MonsterRoom.hpp"
#include "enemies/EnemyManager.hpp"
#include "enemies/MonsterRules.hpp"
#include "hub/MainGetNewMedalWindow.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/SoundPlayer.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/ui/FloatingTextDisplay.hpp"
#include "player/MainPlayerController.hpp"

namespace enemies {
namespace keys = boot::keys;

namespace {
constexpr float kAxeFactor = 2.0f;
// A plain sword hit staggers when a draw from 0 up to, but not including, the hero's m_NockMax
// gives this number: one time in ten at 10, and never at 2.
constexpr int kStaggerDraw = 2;
}  // namespace

// Returns base plus bias times level, cut to a whole number and kept within 0 and INT_MAX. Base
// 100, bias 1.5 and level 7 give 100 + 10 = 110. The product is clamped before the cast, as
// casting a value out of range is undefined, and the sum is formed in long long so that it can't
// overflow.
int MainEnemyController::Scaled(int base, float bias, int level) {
  const float product = bias * static_cast<float>(level);
  const double bonus =
      std::clamp(static_cast<double>(product), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
  return static_cast<int>(
      std::clamp<long long>(static_cast<long long>(base) + static_cast<long long>(bonus), 0LL, INT_MAX));
}

void MainEnemyController::Awake() {
  if (platform::GameObject* hero = scene().FindWithTag("Player")) {
    m_Player = &hero->transform();
    m_MplCtr = hero->GetComponent<player::MainPlayerController>();
  }
  m_animator = GetComponent<platform::Animator>();
  m_CharCon = GetComponent<platform::CharacterController>();
  if (platform::GameObject* se = scene().FindWithTag("SEAudio"))
    m_audio = se->GetComponent<platform::SoundPlayer>();
  // Without m_MagicAnimation m_MagicObj stays null, which turns every ShowMagic call into a no-op.
  if (m_MagicAnimation) {
    m_MagicObj = gameObject().FindChild("MagicEF");
    if (m_MagicObj) m_MagicEF = m_MagicObj->GetComponent<platform::ParticleSystem>();
  }
  // A scene without medals (a gallery, a test rig) has none: a won medal is then only stored.
  if (platform::GameObject* window = scene().Find("GetNewMedalWindow"))
    m_NewMedalWindow = window->GetComponent<hub::MainGetNewMedalWindow>();
  // The parent object is the one told of the death: a MonsterRoom if m_MonsterRoom is set,
  // otherwise an EnemyManager. Only the matching pointer is filled.
  m_Manager = gameObject().parent();
  if (m_Manager && m_MonsterRoom) m_Room = m_Manager->GetComponent<dungeon::MonsterRoom>();
  if (m_Manager && !m_MonsterRoom) m_Group = m_Manager->GetComponent<EnemyManager>();
  RequireReferences();
  RequireTagOnRootOnly();
  m_MoveParam = m_animator->ParameterId("move");
  m_AttackParam = m_animator->ParameterId("attack");
  m_HitParam = m_animator->ParameterId("hit");
  m_DieParam = m_animator->ParameterId("Die");
  m_HitState = m_animator->StateId("Hit");
  AttackVolume(false);
  MonsterInitalise();
}

void MainEnemyController::RequireReferences() const {
  // A monster with m_OnDeath needs neither room nor group, because ANM_DieEnd then calls that
  // function instead. To count here, it has to be set before Awake runs.
  platform::RequireSceneReferences(
      *this, "MainEnemyController",
      {VALDRUNE_SCENE_REF(m_HitSenser),
       VALDRUNE_SCENE_REF(m_HitEffect),
       VALDRUNE_SCENE_REF(m_ClitHitEffect),
       VALDRUNE_SCENE_REF(m_DamegeSE),
       VALDRUNE_SCENE_REF(m_DieSE),
       // Found, not set: the hero, the sound-effect player, the own animator and mover, the group.
       {m_MplCtr.Get(), "m_MplCtr"},
       VALDRUNE_SCENE_REF(m_audio),
       VALDRUNE_SCENE_REF(m_animator),
       {m_animator ? m_animator->controller.get() : nullptr, "the controller of m_animator"},
       VALDRUNE_SCENE_REF(m_CharCon),
       {m_OnDeath       ? static_cast<const void*>(this)
        : m_MonsterRoom ? static_cast<const void*>(m_Room)
                        : m_Group,
        m_MonsterRoom ? "m_Room" : "m_Group"},
       {m_MagicAnimation ? static_cast<const void*>(m_MagicEF) : this, "the effect of the child \"MagicEF\""},
       {m_DeathEffect ? this : nullptr, "m_DeathEffect"}});
}

// The hero's lock-on takes whatever object carries the tag: a tagged weapon or volume below the
// monster would become a target of its own.
void MainEnemyController::RequireTagOnRootOnly() const {
  // Walks the whole tree below the monster with its own stack. It starts from the children, so the
  // root, which may carry the tag, isn't tested.
  std::vector<platform::GameObject*> below(gameObject().children().begin(), gameObject().children().end());
  while (!below.empty()) {
    const platform::GameObject* o = below.back();
    below.pop_back();
    const bool tagged = o->CompareTag("Enemy") || o->CompareTag("Boss");
    if (tagged)
      log().Error("MainEnemyController on \"" + gameObject().name() + "\": its part \"" + o->name() +
                  "\" carries \"" + o->tag() + "\"; only the monster's root may");
    assert(!tagged && "only a monster's root object carries \"Enemy\" or \"Boss\"");
    below.insert(below.end(), o->children().begin(), o->children().end());
  }
}

void MainEnemyController::OnEnable() {
  PUB_InitAll();
}

// Also runs when the object is removed, so no target, sensor or lock keeps a monster that is gone.
void MainEnemyController::OnDisable() {
  // Gives back the tag that Die removed, so that the monster can be targeted again when it is next
  // sent out.
  gameObject().SetTag("Enemy");
  ReleaseHeroLock();
}

void MainEnemyController::ReleaseHeroLock() {
  player::MainPlayerController* hero = m_MplCtr.Get();
  if (hero && hero->m_Enemy.Get() == &gameObject()) hero->PUB_EnemyHitExit();
}

// A respawned monster starts its first attack from rest: the lunge flag goes with the others.
void MainEnemyController::PUB_InitAll() {
  AttackVolume(false);
  ShowMagic(false);
  m_DeathFlag = m_isHit = m_AttackFrame = m_RotationFrame = m_HitFrame = m_MoveAttackFrame = false;
  MonsterInitalise();
}

void MainEnemyController::MonsterInitalise() {
  platform::Random& r = random();
  const int maxLV = std::max(m_MinLV, m_MaxLV);
  // Range leaves out its upper end, so 1 is added to make the highest level possible: 3 and 5 draw
  // 3, 4 or 5. At INT_MAX the addition would overflow and is skipped. A maximum below the minimum
  // counts as the minimum.
  m_LV = r.Range(m_MinLV, maxLV == INT_MAX ? maxLV : maxLV + 1);
  // At least 1 HP, since Scaled may return 0.
  m_MAXHP = m_HP = std::max(1, Scaled(m_BaseHP, m_BiasHP, m_LV));
  m_ATK = Scaled(m_BaseATK, m_BiasATK, m_LV);
  m_EXP = Scaled(m_BaseEXP, m_BiasEXP, m_LV);
  const int maxGold = std::max(m_MinGold, m_MaxGold);
  m_GOLD = std::max(0, r.Range(m_MinGold, maxGold == INT_MAX ? maxGold : maxGold + 1));
}

void MainEnemyController::PUB_SenserHitPlayer() {
  m_animator->SetBool(m_MoveParam, true);
  // Despite its name, the flag says that the hero is inside the awareness volume, not that the
  // monster was struck; m_HitFrame stands for that.
  m_isHit = true;
}

void MainEnemyController::PUB_SenserNotHitPlayer() {
  m_animator->SetBool(m_MoveParam, false);
  m_isHit = false;
}

// ---- behaviour ------------------------------------------------------------------------------------

void MainEnemyController::FixedUpdate() {
  if (!m_isHit || m_HitFrame || m_DeathFlag) return;
  const float d = glm::distance(transform().position(), m_Player->position());
  if (d > stopDistance && !m_AttackFrame) {
    RotationMove(kChaseTurn);
    m_CharCon->SimpleMove(transform().forward() * moveSpeed);
    return;
  }
  // Once in range the monster stays in its attack, even if the hero moves away, until
  // ANM_AttackEnd clears the flag.
  m_AttackFrame = true;
  // While m_RotationFrame is off the monster turns with the hero; once it is on, the direction is
  // fixed. The lunge needs both flags, so it always runs straight. At moveSpeed 3 and a step of
  // 0.02 s it covers 3 * 2 * 0.02 = 0.12 units.
  if (!m_RotationFrame) {
    RotationMove(kAimTurn);
    m_animator->SetBool(m_AttackParam, true);
  } else if (m_MoveAttackFrame) {
    transform().Translate(transform().forward() * (moveSpeed * 2) * time().DeltaTime());
  }
}

void MainEnemyController::RotationMove(float speed) {
  TurnToward(transform(), m_Player->position(), speed);
}

// ---- damage --------------------------------------------------------------------------------------

void MainEnemyController::PUB_DamegeHit(int damege, int clit) {
  if (m_DeathFlag) return;
  int dmg = std::max(0, damege);
  int kind = kNormalKind;
  player::MainPlayerController& hero = *m_MplCtr;
  // The second argument tells the weapons apart. An axe hit is always multiplied and shown as
  // critical, but doesn't stagger. A hammer hit always staggers, with plain damage. Any other
  // value is a sword hit, which rolls for a critical, and failing that for a stagger.
  if (clit == kAxeHit) {
    m_ClitHitEffect->Play();
    dmg = Multiplied(dmg, kAxeFactor);
    kind = kCriticalKind;
  } else if (clit == kHammerHit) {
    PlayHit();
    m_ClitHitEffect->Play();
  } else {
    m_audio->PlayOneShot(*m_DamegeSE);
    if (RollsCritical(random(), hero.m_MLUC, hero.m_ClitMax)) {
      PlayHit();
      m_ClitHitEffect->Play();
      dmg = Multiplied(dmg, kCriticalFactor);
      kind = kCriticalKind;
    } else {
      m_HitEffect->Play();
      if (random().Range(0, hero.m_NockMax) == kStaggerDraw) PlayHit();
    }
  }
  hero.m_FloatingText->Show(transform().position(), std::to_string(dmg), kind);
  // Worked out in long long against overflow. The result may be negative, which the test for death
  // below allows for.
  m_HP = Saturate(static_cast<long long>(m_HP) - dmg);
  hero.PUB_EnemyStateUpdate(*this, gameObject());
  if (dmg > hero.m_max_damege) {
    store().SetInt(keys::MaxDamege, dmg);
    hero.m_max_damege = dmg;
  }
  if (m_HP <= 0) {
    // Ends the chase and the walking animation before the death begins, as though the hero had
    // left the awareness volume.
    PUB_SenserNotHitPlayer();
    Die();
  }
}

void MainEnemyController::PlayHit() {
  // Only starts the clip. The monster stops acting when the clip's ANM_HitMotion event sets
  // m_HitFrame.
  m_animator->Play(m_HitState);
}

// A dying monster neither strikes nor casts any more.
void MainEnemyController::Die() {
  m_DeathFlag = true;
  // Takes the dying body out of the hero's lock-on, which goes by the tag, while its death clip
  // still plays. The lock he may already hold is released separately below.
  gameObject().SetTag("Untagged");
  ReleaseHeroLock();
  AttackVolume(false);
  ShowMagic(false);
  m_animator->SetTrigger(m_DieParam);
  platform::SaveStore& st = store();
  // The kill counts at the killing hit; experience, gold and medal wait for ANM_DieEnd.
  st.SetInt(keys::Kill, Saturate(static_cast<long long>(boot::SaveReader(st).Int(keys::Kill, 0)) + 1));
}

// ---- animation events ------------------------------------------------------------------------------

void MainEnemyController::AttackVolume(bool on) {
  m_HitSenser->SetEnabled(on);
}

void MainEnemyController::ShowMagic(bool on) {
  if (!m_MagicObj) return;
  m_MagicObj->SetActive(on);
  if (on && m_MagicEF) m_MagicEF->Play();
}

const platform::AnimationEventTable& MainEnemyController::AnimationEvents() const {
  using C = MainEnemyController;
  // One table for all monsters, built at the first call. The strings have to match the event names
  // in the clips.
  static const platform::AnimationEventTable table{platform::AnimationEventTable::Of<C>({
      {"ANM_AttackStart", &C::ANM_AttackStart},
      {"ANM_AttackStartReturns", &C::ANM_AttackStartReturns},
      {"ANM_AttackIdleStart", &C::ANM_AttackIdleStart},
      {"ANM_MoveAttackStart", &C::ANM_MoveAttackStart},
      {"ANM_MagicAttackStart", &C::ANM_MagicAttackStart},
      {"ANM_AttackEndReturns", &C::ANM_AttackEndReturns},
      {"ANM_AttackEnd", &C::ANM_AttackEnd},
      {"ANM_MagicAttackEnd", &C::ANM_MagicAttackEnd},
      {"ANM_HitMotion", &C::ANM_HitMotion},
      {"ANM_HitMotionEnd", &C::ANM_HitMotionEnd},
      {"ANM_DieEnd", &C::ANM_DieEnd},
  })};
  return table;
}

// A strike that an event starts after death (a clip still fading out) stays harmless.
void MainEnemyController::ANM_AttackStart() {
  if (!m_DeathFlag) AttackVolume(true);
}

void MainEnemyController::ANM_AttackStartReturns() {
  ANM_AttackStart();
  m_RotationFrame = true;
}

void MainEnemyController::ANM_AttackIdleStart() {
  // Fixes the direction without arming the attack volume, for a clip that holds its aim before it
  // strikes.
  m_RotationFrame = true;
}

void MainEnemyController::ANM_MoveAttackStart() {
  ANM_AttackStart();
  // Doesn't fix the direction itself: the lunge moves only when ANM_AttackIdleStart or
  // ANM_AttackStartReturns has set m_RotationFrame as well.
  m_MoveAttackFrame = true;
}

void MainEnemyController::ANM_MagicAttackStart() {
  if (m_DeathFlag) return;
  ShowMagic(true);
  AttackVolume(true);
}

void MainEnemyController::ANM_AttackEndReturns() {
  AttackVolume(false);
  // m_AttackFrame stays set, so the monster turns to the hero again and can strike once more
  // within the same attack.
  m_RotationFrame = false;
}

void MainEnemyController::ANM_AttackEnd() {
  AttackVolume(false);
  m_MoveAttackFrame = m_AttackFrame = m_RotationFrame = false;
  m_animator->SetBool(m_AttackParam, false);
}

void MainEnemyController::ANM_MagicAttackEnd() {
  ShowMagic(false);
  ANM_AttackEnd();
}

void MainEnemyController::ANM_HitMotion() {
  ShowMagic(false);
  // Holds FixedUpdate until ANM_HitMotionEnd. An attack that was interrupted keeps its
  // m_AttackFrame, so the monster then goes on by aiming again, not by chasing.
  m_HitFrame = true;
  AttackVolume(false);
  m_RotationFrame = false;
}

void MainEnemyController::ANM_HitMotionEnd() {
  m_HitFrame = false;
  m_animator->SetBool(m_HitParam, false);
}

void MainEnemyController::ANM_DieEnd() {
  // The object is switched off below, so a second event of the same death finds it inactive and
  // pays nothing.
  if (!m_DeathFlag || !gameObject().activeInHierarchy()) return;
  m_audio->PlayOneShot(*m_DieSE);
  m_DeathEffectSlot.Play(scene(), m_DeathEffect, transform().position());
  gameObject().SetActive(false);
  AttackVolume(false);
  m_AttackFrame = m_RotationFrame = false;
  // This way out pays before it calls back, and draws no medal.
  if (m_OnDeath) {
    PayOut();
    m_OnDeath();
    return;
  }
  if (m_MonsterRoom) {
    m_Room->PUB_UnLock();
  } else {
    // Only starts the group's delay. The next monster comes from a later FixedUpdate, so m_EXP and
    // m_GOLD are still those of the dead one when PayOut reads them.
    m_Group->PUB_DeathMonster();
  }
  PayOut();
  DrawMedal();
}

void MainEnemyController::PayOut() {
  m_MplCtr->PUB_UpdateEXP(std::max(0, m_EXP), std::max(0, m_GOLD));
}

// Stored before the window opens: a medal is never lost, whatever happens to the window.
void MainEnemyController::DrawMedal() {
  // Most of the rules for a medal are here: the draw must hit kMedalNumber, and a medal already
  // stored gives nothing, neither a window nor a second draw.
  if (random().Range(0, kMedalDraws) != kMedalNumber) return;
  const std::string key = keys::Medal(m_MonsterType);
  if (boot::SaveReader(store()).Int(key, 0) != 0) return;
  store().SetInt(key, 1);
  log().Info("new medal " + key);
  if (m_NewMedalWindow) m_NewMedalWindow->PUB_Open(m_MonsterType);
}

}  // namespace enemies
