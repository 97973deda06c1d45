#pragma once
#include <string>

#include "boot/TextPair.hpp"
#include "enemies/DeathEffectSlot.hpp"
#include "platform/anim/AnimationEventReceiver.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Scene.hpp"
#include "platform/tween/Tween.hpp"

namespace platform {
class Animator;
class AudioClip;
class CapsuleCollider;
class Collider;
class ParticleSystem;
class SoundPlayer;
class WindowToggle;
}  // namespace platform

namespace dungeon {
class BaseGateController;
}
namespace hub {
class MainGetNewMedalWindow;
class TroffiTabView;
}  // namespace hub
namespace player {
class MainPlayerController;
}

namespace enemies {

// The boss of a boss room. It waits for its gate's introduction, then walks at the hero, attacks in
// range, pauses now and then and, if it has one, unleashes a special attack every 20 to 35 s. Only
// the sword hurts it. At 0 HP it dies: its room is marked beaten, the hero is paid, the stage-clear
// banner slides in, its medal may be awarded, and its exit gate takes the hero home.
class MainBossController : public platform::Component, public platform::AnimationEventReceiver {
 public:
  static constexpr float kSpecialMin = 20;  // seconds between special attacks, both ends possible
  static constexpr float kSpecialMax = 35;
  static constexpr float kPauseMin = 3;  // seconds between pause decisions, both ends possible
  static constexpr float kPauseMax = 6;
  static constexpr int kPauseDraws = 4;  // a decision pauses when its draw of 0 .. 3 is kPauseDraw
  static constexpr int kPauseDraw = 2;
  static constexpr float kChargeScale = 15;
  static constexpr float kChargeTime = 2.5f;  // seconds the charge effect grows
  static constexpr float kCapsuleLift = 100;  // units the dying body rises out of every sensor
  static constexpr float kMedalDelay = 1;     // seconds from the death to the medal
  static constexpr float kMedalShown = 6;     // seconds the new medal is shown before the way home
  static constexpr float kHomeDelay = 4;      // seconds from the death to the way home, no medal

  // --- set in the scene (never written by code) ------------------------------------------------
  int m_BaseHP = 1;
  int m_BaseATK = 0;
  int m_BaseEXP = 0;
  int m_BaseGOLD = 0;
  float moveSpeed = 2;     // units/s
  float stopDistance = 2;  // units: closer than this the boss attacks
  bool m_SPAttack = false;
  bool m_NonIdle = false;
  platform::GameObject* m_SPeffect = nullptr;   // the charge, with a particle effect; optional
  platform::GameObject* m_SPeffect2 = nullptr;  // the burst, with a particle effect; optional
  platform::Collider* m_HitSenser = nullptr;    // the normal attack's volume (BossAttackSenser on it)
  platform::Collider* m_SPHitSenser = nullptr;  // the special attack's volume, when m_SPAttack
  platform::ParticleSystem* m_HitEffect = nullptr;
  platform::ParticleSystem* m_ClitHitEffect = nullptr;
  platform::Template m_DeathEffect;
  const platform::AudioClip* m_DamegeSE = nullptr;
  const platform::AudioClip* m_DieSE = nullptr;
  platform::Transform* m_InitTra = nullptr;  // where the boss waits for its fight
  int m_BossIdx = 0;
  bool m_EventFlag = false;  // the completion flag is "SubEnd" + m_BossIdx, not "BossEnd" + m_BossIdx
  bool m_MedalFlag = false;
  int m_MonsterType = 0;  // a MONSTER_TYPE: the medal awarded; outside the catalogue, the nearest kind
  boot::TextPair m_BossName;
  hub::TroffiTabView* m_TroffiTab = nullptr;
  int m_TroffiIdx = 0;
  dungeon::BaseGateController* m_BaseMng = nullptr;  // the exit gate home

  // --- state (read by the sensors, the gate and the hero's target panel) -----------------------
  int m_MAXHP = 0;
  int m_HP = 0;  // may fall below 0 on the killing hit
  int m_ATK = 0;
  int m_EXP = 0;
  int m_GOLD = 0;
  bool m_Execute = false;  // the fight runs; the gate's introduction sets it
  bool m_AttackFrame = false;
  bool m_RotationFrame = false;
  bool m_SPAttackFrame = false;
  bool m_IdleFlag = false;
  bool m_DeathFlag = false;  // cleared only when a death is cut short (see OnDisable)
  float m_SpAttackTime = 0;
  float m_SpAttackInterval = 0;
  float m_ActionTime = 0;
  float m_ActionInterval = 0;

  void Awake() override;
  void OnDisable() override;
  void FixedUpdate() override;
  const platform::AnimationEventTable& AnimationEvents() const override;

  void PUB_DamegeHit(int damege, int clit);
  void PUB_BattleStart() { m_Execute = true; }
  void PUB_BattleEnd() { m_Execute = false; }

  void ANM_AttackStart();
  void ANM_AttackEnd();
  void ANM_AttackFin();
  void ANM_SPAttackRady();
  void ANM_SPAttackStart();
  void ANM_SPAttackEnd();
  void ANM_SPAttackFin();
  // The hit clip's event: a boss never staggers, so nothing follows from it.
  void ANM_Hit() {}
  void ANM_Die();
  void ANM_SUB_DieMedal();
  void ANM_SUB_DieEndMedal();
  void ANM_SUB_DieEnd();

  // The completion flag's key, "BossEnd" or "SubEnd" followed by the index.
  static std::string CompletionKey(bool eventFlag, int bossIdx);

 private:
  void FindObjects();
  void RequireReferences() const;
  void MonsterInitalise();
  void StartSpecialAttack();
  void DecidePause(float dt);
  void Die();
  void AttackVolumes(bool on);
  void StopCharge();
  void PlayEffectOf(platform::GameObject* object);
  void ReleaseHeroLock();
  void UndoUnfinishedDeath();
  bool HeroFellOrLeft() const;
  void SendHeroHome();

  platform::Transform* m_Player = nullptr;
  // Checked: a boss switched off while the scene is torn down may outlive the hero.
  platform::Ref<player::MainPlayerController> m_MplCtr;
  platform::Animator* m_animator = nullptr;
  platform::CapsuleCollider* m_capCol = nullptr;
  platform::SoundPlayer* m_audio = nullptr;
  hub::MainGetNewMedalWindow* m_NewMedalWindow = nullptr;  // "GetNewMedalWindow", found once
  platform::WindowToggle* m_NewMedalToggle = nullptr;
  DeathEffectSlot m_DeathEffectSlot;
  platform::Tween m_Charge;
  bool m_DeathDone = false;  // ANM_Die has run: the room is beaten and the death is final
  // Animator ids, resolved once.
  int m_MoveParam = -1;
  int m_AttackParam = -1;
  int m_SPAttackState = -1;
  int m_DieState = -1;
};

}  // namespace enemies
