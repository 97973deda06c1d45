#pragma once
#include <functional>
#include <vector>

#include "enemies/DeathEffectSlot.hpp"
#include "platform/anim/AnimationEventReceiver.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Scene.hpp"

namespace platform {
class Animator;
class AudioClip;
class BoxCollider;
class CharacterController;
class ParticleSystem;
class SoundPlayer;
}  // namespace platform

namespace hub {
class MainGetNewMedalWindow;
}

namespace player {
class MainPlayerController;
}
namespace dungeon {
class MonsterRoom;
}

namespace enemies {

class EnemyManager;

// One ordinary monster of the dungeon areas: rolls its level and stats each time it is enabled,
// chases and attacks the hero while he is inside its awareness volume, takes the hero's hits with
// criticals and stagger, and at 0 HP dies, tells its group, pays the hero and, once in a while,
// drops its medal (announced in "GetNewMedalWindow"). Its parent object is its owner (an
// EnemyManager).
class MainEnemyController : public platform::Component, public platform::AnimationEventReceiver {
 public:
  // Hit kinds the damage sensor passes besides the sword's combo step.
  static constexpr int kHammerHit = 10;
  static constexpr int kAxeHit = 20;
  static constexpr int kMedalDraws = 120;  // one medal in this many deaths
  static constexpr int kMedalNumber = 40;  // the draw that wins it

  // --- set in the scene (never written by code) ------------------------------------------------
  platform::BoxCollider* m_HitSenser = nullptr;         // the attack volume, off between attack frames
  platform::ParticleSystem* m_HitEffect = nullptr;      // a normal sword hit
  platform::ParticleSystem* m_ClitHitEffect = nullptr;  // a critical, a hammer or an axe hit
  // Spawned once at the first death and replayed at every later one.
  platform::Template m_DeathEffect;
  int m_BaseHP = 1;
  float m_BiasHP = 0;
  int m_BaseATK = 0;
  float m_BiasATK = 0;
  int m_BaseEXP = 0;
  float m_BiasEXP = 0;
  int m_MinLV = 1;  // both ends included
  int m_MaxLV = 1;
  int m_MinGold = 0;  // both ends included
  int m_MaxGold = 0;
  float moveSpeed = 2;            // units/s; the lunge moves at twice this
  float stopDistance = 1;         // units: closer than this the monster attacks
  bool m_MagicAnimation = false;  // casts a spell through its child "MagicEF"
  int m_MonsterType = 0;          // a MONSTER_TYPE: medal and name on the hero's target panel
  bool m_MonsterRoom = false;     // the owner is a monster room's guardian post, not a respawn group
  const platform::AudioClip* m_DamegeSE = nullptr;
  const platform::AudioClip* m_DieSE = nullptr;
  // Told after the pay-out of a monster that has no owner (the tutorial's); such a monster draws no
  // medal either.
  std::function<void()> m_OnDeath;

  // --- state (read by the sensors and the hero's target panel) ---------------------------------
  int m_LV = 0;
  int m_MAXHP = 0;
  int m_HP = 0;  // may fall below 0 on the killing hit
  int m_ATK = 0;
  int m_EXP = 0;
  int m_GOLD = 0;
  bool m_isHit = false;  // the hero is inside the awareness volume
  bool m_AttackFrame = false;
  bool m_RotationFrame = false;
  bool m_MoveAttackFrame = false;
  bool m_HitFrame = false;
  bool m_DeathFlag = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  const platform::AnimationEventTable& AnimationEvents() const override;

  void PUB_InitAll();
  void PUB_SenserHitPlayer();
  void PUB_SenserNotHitPlayer();
  void PUB_DamegeHit(int damege, int clit);

  void ANM_AttackStart();
  void ANM_AttackStartReturns();
  void ANM_AttackIdleStart();
  void ANM_MoveAttackStart();
  void ANM_MagicAttackStart();
  void ANM_AttackEndReturns();
  void ANM_AttackEnd();
  void ANM_MagicAttackEnd();
  void ANM_HitMotion();
  void ANM_HitMotionEnd();
  void ANM_DieEnd();

  // Stat formula: base + trunc(bias × level), the product in single precision; saturates instead of
  // overflowing, and never below 0.
  static int Scaled(int base, float bias, int level);

 private:
  void RequireReferences() const;
  void RequireTagOnRootOnly() const;
  void MonsterInitalise();
  void RotationMove(float speed);
  void Die();
  void AttackVolume(bool on);
  void ShowMagic(bool on);
  void PlayHit();
  void PayOut();
  void DrawMedal();
  void ReleaseHeroLock();

  platform::Transform* m_Player = nullptr;
  // Checked: a monster switched off while the scene is torn down may outlive the hero.
  platform::Ref<player::MainPlayerController> m_MplCtr;
  platform::Animator* m_animator = nullptr;
  platform::CharacterController* m_CharCon = nullptr;
  platform::SoundPlayer* m_audio = nullptr;
  platform::ParticleSystem* m_MagicEF = nullptr;
  platform::GameObject* m_MagicObj = nullptr;
  platform::GameObject* m_Manager = nullptr;
  EnemyManager* m_Group = nullptr;
  dungeon::MonsterRoom* m_Room = nullptr;
  hub::MainGetNewMedalWindow* m_NewMedalWindow = nullptr;  // "GetNewMedalWindow", found once
  DeathEffectSlot m_DeathEffectSlot;
  // Animator ids, resolved once.
  int m_MoveParam = -1;
  int m_AttackParam = -1;
  int m_HitParam = -1;
  int m_DieParam = -1;
  int m_HitState = -1;
};

}  // namespace enemies
