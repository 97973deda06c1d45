#pragma once
#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "boot/TextPair.hpp"
#include "platform/anim/AnimationEventReceiver.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/Tracked.hpp"
#include "platform/tween/Tween.hpp"
#include "player/SKIN_INFO.hpp"
#include "player/ST_MEDAL_POWER.hpp"

namespace platform {
class Animator;
class AudioClip;
class Input;
class BoxCollider;
class CanvasGroup;
class CharacterController;
class Collider;
class FloatingTextDisplay;
class Image;
class MeshRenderer;
class ParticleSystem;
class RectTransform;
class Slider;
class SoundPlayer;
class Text;
class UiSystem;
class VirtualCamera;
class WindowToggle;
}  // namespace platform
namespace enemies {
class MainBossController;
class MainEnemyController;
}  // namespace enemies
namespace hub {
class MainMagicBallWindow;
}

namespace ads {
class MainGoldDubleWindow;
}

namespace player {

class FixedFloatingJoystick;
class MainStatusWindow;
class PlayerEnemySenser;

// The hero of the scene "Main": parameters and progression, movement, the action states and the
// examine action. Other components reach it through the object tagged "Player".
class MainPlayerController : public platform::Component, public platform::AnimationEventReceiver {
 public:
  static constexpr int mc_BaseHP = 60;
  static constexpr int mc_BaseEXP = 16;
  static constexpr int mc_BaseMP = 10;
  static constexpr int mc_MaxGoldNum = 99999999;

  enum PARAM_TYPE { HP = 0, ATK = 1, VIT = 2, MP = 3, EXP = 4, NUM = 5, MAX_LV = 50 };
  enum STATE_TYPE { ATTACK = 0, RUN = 1, HAMMER = 2, AXE = 3, BOW = 4, STATE_NUM = 5 };
  enum SERCH_TYPE { BASE_OBJ = 0, BASE_GATE, BOSS_GATE, CHEST, ITEM_CHEST, DOOR, WINDOW, SERCH_NUM };

  static constexpr int kMedalCount = 31;
  static constexpr int kDirectionCount = 8;
  static constexpr int kLightCount = 4;
  using TextPair = boot::TextPair;

  // Every reference set in the scene is required (checked when the hero wakes), except where a
  // field says otherwise.
  // --- set in the scene: parameters display -------------------------------------------------
  platform::Slider* m_HPGage = nullptr;
  platform::Slider* m_MPGage = nullptr;
  platform::Image* m_EXPGage = nullptr;
  platform::Text* m_LVText = nullptr;
  platform::Text* m_HPText = nullptr;
  platform::Text* m_MPText = nullptr;
  platform::Text* m_GoldText = nullptr;
  platform::FloatingTextDisplay* m_FloatingText = nullptr;
  platform::ParticleSystem* m_LevelUpEF = nullptr;

  // --- set in the scene: equipment look --------------------------------------------------------
  std::array<SKIN_INFO, 4> m_skins;             // by rarity
  std::vector<platform::MeshRenderer*> m_skin;  // the body's part renderers; none: the look never changes

  // --- set in the scene: movement and controls -------------------------------------------------
  float m_Runspeed = 0;   // units/s with the sword sheathed, plus the medal bonus
  float m_Havespeed = 0;  // units/s with a weapon drawn, plus the medal bonus
  float m_interpolation = 10;
  std::array<platform::GameObject*, kLightCount> m_JoyDirectLight{};
  platform::GameObject* m_SerchBtn = nullptr;
  platform::Image* m_AttackBtnImg = nullptr;
  platform::Image* m_RunBtnImg = nullptr;
  platform::Image* m_ToolBtnImg = nullptr;
  platform::GameObject* m_Sword = nullptr;
  platform::GameObject* m_Shiled = nullptr;
  platform::Transform* m_SwordSheathePos = nullptr;
  platform::Transform* m_ShiledSheathePos = nullptr;
  platform::Transform* m_SwordUnSheathePos = nullptr;
  platform::Transform* m_ShiledUnSheathePos = nullptr;
  platform::GameObject* m_Hammer = nullptr;
  platform::GameObject* m_Axe = nullptr;
  platform::GameObject* m_Bow = nullptr;
  platform::CanvasGroup* m_StageNameCan = nullptr;
  platform::Text* m_StageNameText = nullptr;
  platform::SoundPlayer* m_SE = nullptr;  // plays the hero's one-shot sounds
  const platform::AudioClip* m_SerchSE = nullptr;
  const platform::AudioClip* m_RollSE = nullptr;
  // Hit volumes (tags "Sword", "Hammer", "Axe"), switched off on creation.
  platform::BoxCollider* m_swordCol = nullptr;
  platform::Collider* m_HammerCol = nullptr;
  platform::Collider* m_AxeCol = nullptr;

  // --- set in the scene: combat -------------------------------------------------------------------
  platform::BoxCollider* m_EnemyCol = nullptr;   // the lock-on sensor's volume (PlayerEnemySenser on it)
  platform::RectTransform* m_mnState = nullptr;  // target panel: anchored x −147 shown, 200 hidden
  platform::Slider* m_mnHPGage = nullptr;
  platform::Text* m_mnHPText = nullptr;
  platform::Text* m_mnNameText = nullptr;
  // Monster names by MONSTER_TYPE; a scene without monsters may leave it empty.
  std::span<const TextPair> m_MonsterName;
  // One swing sound and slash effect per combo index: four, for the combo medal's fourth swing.
  std::vector<const platform::AudioClip*> m_SwordSE;
  std::vector<platform::ParticleSystem*> m_SlashEf;
  platform::ParticleSystem* m_HammerEF = nullptr;
  platform::ParticleSystem* m_AxeEF = nullptr;
  const platform::AudioClip* m_HammerSE = nullptr;
  const platform::AudioClip* m_AxeSE = nullptr;
  const platform::AudioClip* m_DamegeSE = nullptr;
  const platform::AudioClip* m_DashSE = nullptr;
  // Optional: the chink of gold gained; a scene without it (the tutorial) gains gold silently.
  const platform::AudioClip* m_CoinSE = nullptr;
  platform::Transform* m_ShotPos = nullptr;
  // The arrow, tagged "Arrow", with its own flight; copies are kept and sent out again.
  platform::Template m_arrow;
  platform::GameObject* m_MPCharge = nullptr;  // hides itself again
  platform::VirtualCamera* m_Vcam = nullptr;   // the death camera

  // What the tutorial's control missions count, told the moment it happens; "Main" leaves it empty.
  enum class Report { kStickWalk, kQuickTurnRoll, kSwordSwing };
  std::function<void(Report)> m_Reports;
  // The least HP a hit leaves: 1 for the tutorial's hero, who cannot die there.
  int m_HPFloor = 0;

  static constexpr std::array<TextPair, 4> m_StageName{{{"スカイピア", "Zidodo"},
                                                        {"カービンの森", "Reradod Ovezad"},
                                                        {"クレーバー砂漠", "Cleaver Desert"},
                                                        {"マスティフの城跡", "Mastiff Castle"}}};
  static constexpr TextPair m_SubStageName{"常闇の祭壇", "Everlasting Darkness"};
  // Which lights burn for each of the eight stick directions.
  static constexpr std::array<std::array<bool, kLightCount>, kDirectionCount> m_directFlag{{
      {true, false, false, false},
      {true, true, false, false},
      {false, true, false, false},
      {false, true, true, false},
      {false, false, true, false},
      {false, false, true, true},
      {false, false, false, true},
      {true, false, false, true},
  }};

  // --- parameters (read and written by other components) --------------------------------------
  int m_LV = 0;
  int m_EXP = 0;
  int m_PendEXP = 0;
  float m_PendTime = 0;  // seconds; grows by 0.2 per scheduled level-up, never reset
  int m_HP = 0;
  int m_MP = 0;
  int m_ATK = 0;
  int m_VIT = 0;
  int m_GOLD = 0;
  int m_MATK = 0;
  int m_MVIT = 0;
  int m_MHP = 0;
  int m_MMP = 0;
  int m_MCMB = 0;
  float m_MSPD = 0;
  int m_MLUC = 0;
  bool m_AutoMPHeal = false;
  float m_mpTime = 0;
  int m_AttackCntMax = 2;
  int m_max_damege = 0;
  std::array<ST_MEDAL_POWER, kMedalCount> m_MedalPowr;
  std::array<std::array<int, NUM>, MAX_LV> mc_LevelParamTable{};
  int m_sword_rare_idx = 0;
  int m_sword_idx = 0;
  int m_shiled_rare_idx = 0;
  int m_shiled_idx = 0;
  int m_skin_rare_idx = 0;
  int m_skin_idx = 0;

  // --- action state ------------------------------------------------------------------------------
  int m_State = RUN;
  bool m_ActionFrame = false;
  bool m_WeponChangeAnima = false;
  float m_Movespeed = 0;
  float m_CurrentV = 0;
  float m_CurrentH = 0;
  platform::Vec3 m_PastVec{0};
  bool m_RollOk = true;
  bool m_RollExec = false;
  platform::Vec3 m_RollVec{0};
  int m_joy_direct = 0;
  int m_Serch = BASE_OBJ;
  platform::Ref<platform::GameObject> m_SerchObj;
  platform::Transform* m_plBodyTra = nullptr;
  // Fields the fighting side reads and writes.
  int m_AttackCnt = -1;
  bool m_AttackDist = false;
  bool m_AutoAttack = true;
  bool m_AttackOn = false;
  bool m_GameOver = false;
  bool m_Hit = false;
  bool m_EventOn = false;
  platform::Ref<platform::GameObject> m_Enemy;
  // Bounds of the critical and knock-back rolls; the auto-attack values until the settings window
  // sets the mode.
  int m_ClitMax = 20;
  int m_NockMax = 8;
  // Found by name when the hero wakes.
  platform::ParticleSystem* LockOn = nullptr;      // "LockOn"
  platform::ParticleSystem* m_dashEf = nullptr;    // "DushStepEffect"
  hub::MainMagicBallWindow* m_BallWind = nullptr;  // "MagicBallWindow"

  // What the hero is doing besides his action state, derived from the flags above: the first that
  // holds of dead (m_GameOver), hit (m_Hit), free (no m_ActionFrame), rolling (m_RollExec),
  // stepping in toward the target (m_AttackDist) and busy. Busy in a state whose action the stick
  // may break off under auto-attack (the sword) is interruptible: the stick walks at once.
  enum class Activity { Free, Interruptible, Busy, Rolling, SteppingIn, Hit, Dead };
  static constexpr size_t kActivityCount = 7;
  // Everything the hero may do now, from the activity's row of one table and the action state's
  // row of another; the physics step, the action input, the state buttons and the roll ask here.
  struct Permissions {
    bool stepRuns = false;      // the physics step moves the hero and regenerates MP
    bool rollMoves = false;     // the step carries the hero along the roll instead of the stick
    bool stepInMoves = false;   // the step carries the hero toward his target instead of the stick
    bool mayWalk = false;       // the stick walks the hero
    bool mayQuickTurn = false;  // a turn of 120° or more while walking rolls
    bool mayAct = false;        // PUB_Action is taken; standing ready, the hero faces his target
    bool rollMayStart = false;  // ANM_RollStart sets the roll going
    std::array<bool, STATE_NUM> maySwitchTo{};  // the state buttons
  };
  Activity CurrentActivity() const;
  Permissions Allowed() const;

  MainPlayerController();

  void Awake() override;
  void FixedUpdate() override;
  const platform::AnimationEventTable& AnimationEvents() const override;

  // Progression.
  void PUB_UpdateEXP(int exp, int gold);
  void PUB_UpdateGold(int gold);
  void PUB_UpdateGold2(int gold);
  void PUB_HPHeal(int heal);
  void PUB_MPHeal(int heal);
  void PUB_AllHeal();
  void PUB_UpdateMP(int mp);
  void PUB_MedalSet();
  void PUB_SwordChange();
  void PUB_ShiledChange();
  void PUB_SkinChange();
  int PUB_GetGold() const { return m_GOLD; }
  int PUB_GetHP() const { return m_HP; }
  int PUB_GetMP() const { return m_MP; }
  int PUB_GetAtk() const { return m_ATK; }
  int PUB_GetMAXHP() const;
  bool PUB_GetHPHealCheack() const;
  bool PUB_GetMPHealCheack() const;
  int PUB_GetNextEXP() const;
  int PUB_GetTotalEXP() const;
  void LevelUp();

  // Controls.
  void PUB_Action();
  void BTN_Attack();
  void BTN_Run();
  void BTN_Hammer();
  void BTN_Axe();
  void BTN_Bow();
  void PUB_EventHit(platform::Collider& col);
  void PUB_EventHitExit();
  void PUB_SerchOff();
  void PUB_StageNameView(int stage);
  void PUB_SubStageNameView();
  void JoystickDirect(float h, float v);

  // Animation events and their follow-ups.
  void ANM_UnSheathe();
  void ANM_Sheathe();
  void ANM_HanmmerUnSheathe();
  void ANM_HanmmerSheathe();
  void ANM_AxeUnSheathe();
  void ANM_AxeSheathe();
  void ANM_BowUnSheathe();
  void ANM_BowSheathe();
  void ANM_ActionEnd();
  void ANM_RollStart();
  void ANM_RollEnd();
  void ANM_SUB_RollOk();

  // Combat.
  void PUB_SetAutoMode(bool mode);
  void PUB_Damege(int dm, bool Nock);
  void PUB_EventMode(bool flag) { m_EventOn = flag; }
  void PUB_EnemyHit(platform::GameObject& obj);
  void PUB_EnemyHitExit();
  void PUB_EnemyStateUpdate(const enemies::MainEnemyController& enemy, const platform::GameObject& obj);
  void PUB_BossEnemyHit(platform::GameObject& obj);
  void PUB_BossEnemyStateUpdate(const enemies::MainBossController& boss, const platform::GameObject& obj);
  void PUB_RebornParm();
  // Whether the return orb may be used: gates forbid it in a boss room and allow it again on return.
  void PUB_WrapBallUseMode(bool mode);
  // Every way home (an exit gate, the orb, a retry) lands him as a game starts him: sword on his
  // back, no tool in hand, nothing of a swing, roll or tool use left to finish.
  void PUB_ArriveHome();
  void ANM_AttackStart();
  void ANM_AttackEnd();
  void ANM_AttackMotionEnd();
  void ANM_StepStart();
  void ANM_SwordStepEND();
  void ANM_HammerStart();
  void ANM_HammerActionEnd();
  void ANM_SUB_HammerColEnd();
  void ANM_AxeStart();
  void ANM_AxeActionEnd();
  void ANM_SUB_AxeColEnd();
  void ANM_BowActionEnd();
  void ANM_HitStart();
  void ANM_HitEnd();
  void ANM_GameOver();

  // The level table's EXP column summed over levels 1 .. level − 1.
  static int TotalEXPBelow(int level);
  // The stick direction (0..7, −1 when centred) of raw values h, v; any non-zero value counts.
  static int StickDirection(float h, float v);

 private:
  // The scene references the hero cannot work without, checked once when he wakes.
  void RequireReferences() const;
  void SetLevelParameterTable();
  const std::array<int, NUM>& Row() const { return mc_LevelParamTable[static_cast<size_t>(m_LV - 1)]; }
  int Threshold() const { return Row()[EXP]; }
  int MaxHP() const;
  int MaxMP() const;
  void AddToMaxima(int hp, int mp);
  void ApplyLevelRow();
  void RefreshHPDisplay();
  void RefreshMPDisplay();
  void RefreshGauges();
  void RefreshStatus();
  void PlayLevelUpEffect();
  void ResolveAnimator();
  void PrepareActions();
  void ShowLevel();
  void ShowGold();
  void ShowEXPGauge();
  void Announce(std::string_view text, int kind);
  void AnnounceAmount(std::string_view prefix, int amount, std::string_view suffix, int kind);
  void RemoveMedalBonus();
  void ApplyMedalBonus(const ST_MEDAL_POWER& power);
  template <class Pick>
  void ShowOnly(Pick pick, int& rare, int& idx, std::string_view what);
  template <class Pick>
  bool HasEntry(Pick pick, int rare, int idx);

  // What each action state brings: its weapons, speed, button and action (MainPlayerControllerStates.cpp).
  struct StateRules;
  static const StateRules& RulesOf(int state);
  // The parameters and states of the animator that the controls set, by index into m_AnimParam;
  // the states follow the parameters from kRollState on.
  enum AnimParam {
    kSpeed,
    kSwordSheathe,
    kHammerSheathe,
    kAxeSheathe,
    kBowSheathe,
    kAtack1,
    kSwordCnt,
    kHammerUse,
    kAxeUse,
    kBowUse,
    kRollState,
    kStepState,
    kAttack1State,
    kHitState,
    kGameOverState,
    kSwordTree,
    kNonTree,
    kHammerTree,
    kAxeTree,
    kBowTree,
    kParamCount
  };
  bool Examine();
  void RollAlongFacing();

  // Combat (MainPlayerControllerCombat.cpp).
  void RequireCombatReferences() const;
  void FindCombatObjects();
  void PrepareCombat();
  void SwordAttack();
  void UseTool();
  void StepIn();
  void FinishStepIn();
  void AutoAttack();
  void BreakOffAttack();
  void EndCombo();
  void StrikeVolumesOff();
  void MatchWeaponsToState();
  int IdleOfState() const;  // AnimParam of the current state's idle blend
  void GameOver();
  void ShootArrow();
  // The panel's gauge, HP text and name for the target just locked on, monster or boss.
  void ShowTarget(const platform::GameObject& obj);
  void ShowTargetHP(int hp, int maxHP);
  void SlidePanel(float x);
  void HideLockOn();
  float TargetDistance() const;
  void Play(int state);

  void RegenerateMP(float dt);
  bool GoldDoublingOn();
  platform::Ref<ads::MainGoldDubleWindow> m_GoldDuble;  // looked up on the first gold gain
  bool m_GoldDubleLooked = false;
  platform::Vec2 StickValues() const;
  void Fall();
  void StepMovement(float dt, const Permissions& allowed);
  void Walk(platform::Vec3 move, const Permissions& allowed);
  void FaceTowards(platform::Vec3 target);
  void SwitchState(int state);
  void EnterState(int state);
  void Holster(platform::Transform* swordPos, platform::Transform* shieldPos);
  void ShowTool(platform::GameObject& tool, bool shown);
  void Roll(platform::Vec3 direction);
  void PlaySE(const platform::AudioClip& clip);
  void StageNameShow(std::string_view text);
  int Lang() const;
  void SetBool(int parameter, bool value);
  void Tell(Report report) const;

  FixedFloatingJoystick* m_Joystick = nullptr;
  platform::CharacterController* m_CharCon = nullptr;
  platform::Animator* m_Animator = nullptr;
  MainStatusWindow* m_StatusWindow = nullptr;
  platform::Input* m_Input = nullptr;  // the desktop's virtual stick, when the service runs
  platform::UiSystem* m_Ui = nullptr;  // whether a finger could reach the touch stick
  std::array<platform::Tween, 2> m_StageNameFades;
  std::array<int, kParamCount> m_AnimParam{};  // animator ids, resolved once
  // Combat.
  PlayerEnemySenser* m_EnemySenser = nullptr;          // on m_EnemyCol's object
  platform::WindowToggle* m_GameOverWindow = nullptr;  // "GameOverWindow"
  platform::GameObject* m_LockOnHome = nullptr;        // where the marker waits between targets
  bool m_EnemyHeld = false;                            // a target is locked on (m_Enemy may have gone)
  platform::Tween m_PanelSlide;
  static constexpr size_t kArrowPool = 8;  // arrows fly 4 s; the bow cannot loose more meanwhile
  std::array<platform::Ref<platform::GameObject>, kArrowPool> m_Arrows;
  size_t m_NextArrow = 0;
};

}  // namespace player
