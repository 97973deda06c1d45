/*
 * Brings the hero from the saved game into a playable state and holds the fixed tables behind his
 * levels and medals. Awake looks up his scene objects, checks them, and then loads the level
 * before the values whose limits depend on it. Medals and equipment are applied next, and the
 * action and combat setup comes last. The EXP queries at the end turn the EXP gathered within the
 * current level into the amount still missing and the overall total.
 */
#include "player/MainPlayerController.hpp"

#include <algorithm>
#include <cassert>

#include "boot/SaveKeys.hpp"
#include "boot/SaveReader.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/ui/Slider.hpp"
#include "player/FixedFloatingJoystick.hpp"
#include "player/MainStatusWindow.hpp"

namespace player {
namespace keys = boot::keys;
using platform::GameObject;

namespace {

// The largest bonus any medal adds to one parameter: a stored HP or MP may carry it.
int MostMedalBonus(const std::array<ST_MEDAL_POWER, MainPlayerController::kMedalCount>& powers,
                   int ST_MEDAL_POWER::*field) {
  // Starting from 0 means the result is never negative. It is the largest single bonus and not a
  // sum: bonuses of 10, 5 and 20 give 20.
  int most = 0;
  for (const ST_MEDAL_POWER& power : powers) most = std::max(most, power.*field);
  return most;
}

// HP, ATK, VIT, MP and the EXP to the next level, by level; no formula behind them.
constexpr std::array<std::array<int, MainPlayerController::NUM>, MainPlayerController::MAX_LV> kLevelRows{{
    {60, 8, 0, 10, 16},          // 1
    {68, 10, 0, 15, 28},         // 2
    {75, 12, 0, 20, 49},         // 3
    {84, 13, 0, 23, 87},         // 4
    {91, 15, 0, 25, 130},        // 5
    {98, 16, 1, 27, 195},        // 6
    {108, 18, 1, 30, 292},       // 7
    {114, 19, 1, 33, 438},       // 8
    {120, 21, 1, 36, 751},       // 9
    {125, 23, 1, 39, 809},       // 10
    {130, 24, 3, 41, 1241},      // 11
    {138, 26, 3, 43, 1706},      // 12
    {145, 27, 3, 46, 2345},      // 13
    {157, 28, 4, 48, 3224},      // 14
    {164, 30, 4, 50, 3546},      // 15
    {170, 32, 4, 52, 3901},      // 16
    {176, 34, 4, 55, 4291},      // 17
    {183, 35, 5, 57, 4720},      // 18
    {188, 38, 4, 60, 5192},      // 19
    {194, 40, 4, 61, 5711},      // 20
    {200, 42, 5, 63, 6282},      // 21
    {206, 43, 5, 65, 6990},      // 22
    {212, 45, 5, 67, 7602},      // 23
    {220, 48, 5, 68, 8362},      // 24
    {228, 50, 5, 70, 9198},      // 25
    {238, 51, 6, 72, 10118},     // 26
    {245, 52, 6, 74, 11130},     // 27
    {252, 54, 6, 76, 12243},     // 28
    {259, 57, 7, 79, 13467},     // 29
    {266, 60, 7, 81, 14814},     // 30
    {271, 61, 8, 82, 16295},     // 31
    {278, 63, 8, 84, 17925},     // 32
    {285, 65, 8, 86, 19717},     // 33
    {291, 67, 9, 89, 21689},     // 34
    {297, 69, 9, 91, 23858},     // 35
    {302, 70, 9, 92, 26244},     // 36
    {310, 72, 10, 94, 28868},    // 37
    {318, 74, 10, 96, 31755},    // 38
    {326, 77, 11, 98, 34931},    // 39
    {337, 80, 11, 100, 38424},   // 40
    {343, 82, 11, 101, 42266},   // 41
    {351, 85, 11, 102, 46493},   // 42
    {360, 87, 12, 104, 51142},   // 43
    {369, 90, 12, 105, 56256},   // 44
    {381, 92, 12, 106, 59069},   // 45
    {390, 95, 15, 108, 62023},   // 46
    {402, 97, 15, 110, 65124},   // 47
    {412, 100, 15, 111, 68380},  // 48
    {420, 103, 15, 113, 71799},  // 49
    {428, 106, 15, 114, -1},     // 50
}};

// The position identifies the medal, counted from 0, so MN01 is index 0 and MN31 is index 30. Keep
// the order when editing: a row left out would still compile, but would shift the later medals and
// leave an all-zero one at the end.
constexpr std::array<ST_MEDAL_POWER, MainPlayerController::kMedalCount> kMedalRows{{
    {10, 0, 0, 0, 0.0f, 0, 0, false},   // MN01_GREEN_SLIME
    {5, 0, 0, 1, 0.0f, 0, 0, false},    // MN02_GRIMM_RATZ
    {0, 0, 0, 2, 0.0f, 0, 0, false},    // MN03_GRIMM_EYE
    {0, 0, 2, 0, 0.0f, 0, 0, false},    // MN04_CRIMSON_EYE
    {5, 0, 1, 0, 0.0f, 0, 0, false},    // MN05_ASSASSIN_RATZ
    {15, 0, 0, 0, 0.0f, 0, 0, false},   // MN06_PLANTZ_IN_FOOD
    {10, 0, 0, 2, 0.0f, 0, 0, false},   // MN07_OAK_HEAD
    {16, 0, 0, 0, 0.0f, 0, 0, false},   // MN08_WERE_WOLF
    {0, 0, 0, 0, 1.0f, 0, 0, false},    // MN09_PIT_WOLF
    {0, 0, 3, 0, 0.0f, 0, 0, false},    // MN10_RED_SLIME
    {0, 0, 0, 2, 0.0f, 0, 0, false},    // MN11_ARMERS
    {0, 0, 1, 1, 0.0f, 0, 0, false},    // MN12_SKULL_NIGHT
    {0, 0, 0, 2, 0.0f, 0, 0, false},    // MN13_DOMES
    {20, 0, 0, 0, 0.0f, 0, 0, false},   // MN14_BALL_DRAGO
    {20, 0, 2, 0, 0.0f, 0, 0, false},   // MN15_GRIMM_LIZARD
    {20, 0, 0, 2, 0.0f, 0, 0, false},   // MN16_LIZARD_MAN
    {25, 0, 0, 0, 0.0f, 0, 0, false},   // MN17_FULL_DRAGO
    {0, 0, 2, 2, 0.0f, 0, 0, false},    // MN18_HELL_NIGHT
    {0, 0, 0, 0, 0.0f, 0, 1, false},    // MN19_MACINE_GOLEM
    {30, 0, 0, 0, 0.0f, 0, 0, false},   // MN20_MAD_SPIDER
    {0, 10, 0, 0, 0.0f, 0, 0, false},   // MN21_EVIL_MAGE
    {0, 0, 4, 0, 0.0f, 0, 0, false},    // MN22_KILLER_BOX
    {30, 10, 0, 0, 0.0f, 0, 0, false},  // MN23_CLEY_GARDIAN
    {0, 10, 0, 2, 0.0f, 0, 0, false},   // MN24_VENOM
    {0, 10, 3, 0, 0.0f, 0, 0, false},   // MN25_GOAST_SWORD
    {0, 20, 0, 0, 0.0f, 0, 0, false},   // MN26_BOOST_MAGE
    {30, 15, 0, 0, 0.0f, 0, 0, false},  // MN27_SEA_GARDIAN
    {30, 0, 4, 0, 0.0f, 0, 0, false},   // MN28_ANGRY
    {10, 0, 0, 3, 0.0f, 0, 0, false},   // MN29_PYTHON_SWORD
    {0, 0, 0, 0, 0.0f, 4, 0, false},    // MN30_WIZARD
    {0, 0, 0, 0, 0.0f, 0, 0, true},     // MN31_NIGHT_KING
}};

template <class T>
T* FindComponentOn(const platform::Scene& scene, std::string_view name) {
  // A missing object gives null instead of a failure here, so that the reference check in Awake
  // can deal with it.
  GameObject* object = scene.Find(name);
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

// The medal table is copied at construction, so it is already there when Awake uses it for the HP
// and MP limits.
MainPlayerController::MainPlayerController() : m_MedalPowr(kMedalRows) {}

void MainPlayerController::SetLevelParameterTable() {
  // Row and Threshold read this copy, which is all zeros until now, so it has to be filled before
  // any of the level limits are worked out.
  mc_LevelParamTable = kLevelRows;
}

// Reads the constant table and not a hero's copy, so it needs no instance. Level 3 gives 16 + 28 =
// 44, and level 1 gives 0 because the loop does not run. The level must not exceed MAX_LV: at 50
// the sum stops with row 49 and leaves out the closing −1.
int MainPlayerController::TotalEXPBelow(int level) {
  int sum = 0;
  for (int lv = 1; lv < level; ++lv) sum += kLevelRows[static_cast<size_t>(lv - 1)][EXP];
  return sum;
}

void MainPlayerController::Awake() {
  platform::Scene& s = scene();
  // All lookups come before the two checks, and ResolveAnimator comes after them because it needs
  // the animator and its controller to exist.
  m_Joystick = FindComponentOn<FixedFloatingJoystick>(s, "FixedFloatingJoystick");
  m_CharCon = GetComponent<platform::CharacterController>();
  m_Animator = GetComponent<platform::Animator>();
  if (GameObject* body = gameObject().FindChild("PlayerBody")) m_plBodyTra = &body->transform();
  m_StatusWindow = FindComponentOn<MainStatusWindow>(s, "StatusWindow");
  FindCombatObjects();
  RequireReferences();
  RequireCombatReferences();
  ResolveAnimator();

  SetLevelParameterTable();

  const boot::SaveReader saved(store());
  // The level comes first because Threshold and Row index the table with m_LV − 1. At level 1 the
  // EXP limit below is 16 − 1 = 15; at level 50 the threshold is −1, and the max turns the limit
  // into 0.
  m_LV = saved.Int(keys::LV, boot::defaults::LV);
  // Within the stored level's bounds, with room for the largest medal bonus (applied below).
  m_EXP = saved.Int(keys::EXP, boot::defaults::EXP, {0, std::max(0, Threshold() - 1)});
  // The medal bonus is not applied yet, so a limit of the bare level value would cut HP saved with
  // a medal on. At level 1 the limit is 60 plus the largest HP bonus; MP works the same way from
  // 10.
  m_HP = saved.Int(keys::HP, mc_BaseHP, {0, Row()[HP] + MostMedalBonus(m_MedalPowr, &ST_MEDAL_POWER::HP)});
  m_MP = saved.Int(keys::MP, mc_BaseMP, {0, Row()[MP] + MostMedalBonus(m_MedalPowr, &ST_MEDAL_POWER::MP)});
  m_GOLD = saved.Int(keys::GOLD, 0);
  // Matches the starting action state RUN, in which the sword is sheathed.
  m_Movespeed = m_Runspeed;
  ApplyLevelRow();

  ShowLevel();
  // A hero who died and quit comes back with 30 % of the maximum; saved with the next change.
  if (m_HP <= 0) m_HP = static_cast<int>(static_cast<float>(MaxHP()) * 0.3f);
  // Drawn after the revival above, so the gauges show the restored HP and not the saved 0.
  RefreshGauges();
  ShowEXPGauge();
  ShowGold();

  // The bonuses and the combo limit go back to their base values before PUB_MedalSet, so nothing
  // is counted on top of an earlier bonus.
  m_MATK = m_MVIT = m_MHP = m_MMP = m_MCMB = m_MLUC = 0;
  m_MSPD = 0;
  m_AttackCntMax = 2;
  PUB_MedalSet();
  RefreshStatus();

  m_max_damege = saved.Int(keys::MaxDamege, 0);
  // The three change calls below take no arguments, so the rarity and item indices must be in
  // their fields first.
  m_sword_rare_idx = saved.Int(keys::SwordRare, 0);
  m_sword_idx = saved.Int(keys::Sword, 0);
  m_shiled_rare_idx = saved.Int(keys::ShiledRare, 0);
  m_shiled_idx = saved.Int(keys::Shiled, 0);
  m_skin_rare_idx = saved.Int(keys::SkinRare, boot::defaults::SkinRare);
  m_skin_idx = saved.Int(keys::Skin, 0);
  PUB_SwordChange();
  PUB_ShiledChange();
  PUB_SkinChange();

  PrepareActions();
  PrepareCombat();
}

void MainPlayerController::RequireReferences() const {
  // Each entry pairs a pointer with its name. The last one looks inside m_Animator, and its null
  // test lets a missing animator reach the check instead of being dereferenced while the list is
  // built.
  platform::RequireSceneReferences(
      *this, "MainPlayerController",
      {VALDRUNE_SCENE_REF(m_HPGage),
       VALDRUNE_SCENE_REF(m_MPGage),
       VALDRUNE_SCENE_REF(m_EXPGage),
       VALDRUNE_SCENE_REF(m_LVText),
       VALDRUNE_SCENE_REF(m_HPText),
       VALDRUNE_SCENE_REF(m_MPText),
       VALDRUNE_SCENE_REF(m_GoldText),
       VALDRUNE_SCENE_REF(m_FloatingText),
       VALDRUNE_SCENE_REF(m_LevelUpEF),
       VALDRUNE_SCENE_REF(m_JoyDirectLight[0]),
       VALDRUNE_SCENE_REF(m_JoyDirectLight[1]),
       VALDRUNE_SCENE_REF(m_JoyDirectLight[2]),
       VALDRUNE_SCENE_REF(m_JoyDirectLight[3]),
       VALDRUNE_SCENE_REF(m_SerchBtn),
       VALDRUNE_SCENE_REF(m_AttackBtnImg),
       VALDRUNE_SCENE_REF(m_RunBtnImg),
       VALDRUNE_SCENE_REF(m_ToolBtnImg),
       VALDRUNE_SCENE_REF(m_Sword),
       VALDRUNE_SCENE_REF(m_Shiled),
       VALDRUNE_SCENE_REF(m_SwordSheathePos),
       VALDRUNE_SCENE_REF(m_ShiledSheathePos),
       VALDRUNE_SCENE_REF(m_SwordUnSheathePos),
       VALDRUNE_SCENE_REF(m_ShiledUnSheathePos),
       VALDRUNE_SCENE_REF(m_Hammer),
       VALDRUNE_SCENE_REF(m_Axe),
       VALDRUNE_SCENE_REF(m_Bow),
       VALDRUNE_SCENE_REF(m_StageNameCan),
       VALDRUNE_SCENE_REF(m_StageNameText),
       VALDRUNE_SCENE_REF(m_SE),
       VALDRUNE_SCENE_REF(m_SerchSE),
       VALDRUNE_SCENE_REF(m_RollSE),
       // Found, not set: by name, on the hero's own object and as its child "PlayerBody".
       VALDRUNE_SCENE_REF(m_Joystick),
       VALDRUNE_SCENE_REF(m_StatusWindow),
       VALDRUNE_SCENE_REF(m_CharCon),
       VALDRUNE_SCENE_REF(m_plBodyTra),
       VALDRUNE_SCENE_REF(m_Animator),
       {m_Animator ? m_Animator->controller.get() : nullptr, "the controller of m_Animator"}});
}

// At the top level nothing more is needed; the table's −1 is no amount to show.
int MainPlayerController::PUB_GetNextEXP() const {
  // m_EXP counts only what was gained within the current level: at level 2 with 10 EXP, 28 − 10 =
  // 18 are still needed.
  return m_LV >= MAX_LV ? 0 : Threshold() - m_EXP;
}

int MainPlayerController::PUB_GetTotalEXP() const {
  // Adds the full cost of the levels already passed: level 2 with 10 EXP gives 16 + 10 = 26.
  return TotalEXPBelow(m_LV) + m_EXP;
}

}  // namespace player
