// The hero against what the save holds: damaged values, and level-ups with a medal on.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "boot/SaveKeys.hpp"
#include "player/HeroRig.hpp"
#include "player/MainPlayerController.hpp"

namespace {
namespace keys = boot::keys;
using player::MainPlayerController;

using HeroSave = herotest::HeroTest;

// Levels run from 1 to 50, and a stored value outside that range is pulled to the nearer end
// before the maximum HP is looked up: 0 gives level 1 with 60 HP, 999 gives level 50 with 428.
TEST_F(HeroSave, AStoredLevelOf0Or999NoLongerCrashesTheHero) {
  struct Case {
    int stored, level, maxHP;
  };
  for (const Case c : {Case{0, 1, 60}, Case{999, 50, 428}, Case{INT_MIN, 1, 60}, Case{INT_MAX, 50, 428}}) {
    testworld::TestWorld world;
    herotest::HeroRig hero;
    // The store has to be filled before Build, because the hero reads it while he is being built.
    world.store().SetInt(keys::LV, c.stored);
    hero.Build(world);
    EXPECT_EQ(hero.pc->m_LV, c.level) << c.stored;
    EXPECT_EQ(hero.pc->PUB_GetMAXHP(), c.maxHP) << c.stored;
    EXPECT_EQ(hero.pc->m_LVText->text(), std::to_string(c.level));
    // The log names the value found in the save, not the corrected one, so the damage can be
    // traced.
    EXPECT_TRUE(world.log().Contains("saved LV " + std::to_string(c.stored) + " is outside 1..50"));
  }
}

// EXP, HP and MP stay within the stored level's bounds (HP and MP with room for a medal).
TEST_F(HeroSave, DamagedParametersReadAsTheNearestValidValue) {
  struct Case {
    const char* what;
    int level, exp, hp, mp, gold;
    int wantExp, wantHp, wantMp, wantGold;
  };
  // Level 3 needs 49 EXP, so 49 reads as 48, one short of a level-up; level 50 has no next level
  // and reads 0. HP at level 1 may reach 90, the maximum of 60 plus 30 for a medal. Negative HP
  // does not become 0: a dead hero comes back with 18 of his 60.
  const Case cases[] = {
      {"all valid", 3, 48, 75, 20, 500, 48, 75, 20, 500},
      {"EXP at the threshold", 3, 49, 75, 20, 0, 48, 75, 20, 0},
      {"negative EXP", 3, -1, 75, 20, 0, 0, 75, 20, 0},
      {"EXP at the top level", 50, 5000, 428, 114, 0, 0, 428, 114, 0},
      {"HP above any medal", 1, 0, 1000, 10, 0, 0, 90, 10, 0},
      {"MP above any medal", 1, 0, 60, 1000, 0, 0, 60, 30, 0},
      {"negative HP is a hero who died", 1, 0, -40, 10, 0, 0, 18, 10, 0},
      {"negative MP", 1, 0, 60, -3, 0, 0, 60, 0, 0},
      {"gold past the cap", 1, 0, 60, 10, INT_MAX, 0, 60, 10, 99999999},
      {"negative gold", 1, 0, 60, 10, -5, 0, 60, 10, 0},
  };
  for (const Case& c : cases) {
    testworld::TestWorld world;
    herotest::HeroRig hero;
    world.store().SetInt(keys::LV, c.level);
    world.store().SetInt(keys::EXP, c.exp);
    world.store().SetInt(keys::HP, c.hp);
    world.store().SetInt(keys::MP, c.mp);
    world.store().SetInt(keys::GOLD, c.gold);
    hero.Build(world);
    EXPECT_EQ(hero.pc->m_EXP, c.wantExp) << c.what;
    EXPECT_EQ(hero.pc->m_HP, c.wantHp) << c.what;
    EXPECT_EQ(hero.pc->m_MP, c.wantMp) << c.what;
    EXPECT_EQ(hero.pc->m_GOLD, c.wantGold) << c.what;
  }
}

TEST_F(HeroSave, DamagedEquipmentAndRecordsAreBroughtIntoRange) {
  tw.store().SetInt(keys::SwordRare, 9);
  tw.store().SetInt(keys::Skin, -4);
  // A negative record would be meaningless, so it reads as 0, just as the negative skin index
  // falls back to the first skin.
  tw.store().SetInt(keys::MaxDamege, -10);
  tw.store().SetFloat(keys::SetMedal, 3.0f);  // the wrong kind reads as no medal
  Create();
  EXPECT_TRUE(tw.log().Contains("saved SwordRare 9 is outside 0..3; reading 3"));
  EXPECT_EQ(pc().m_skin_idx, 0);
  EXPECT_EQ(pc().m_max_damege, 0);
  EXPECT_EQ(pc().m_ATK, 8);
  EXPECT_TRUE(tw.log().Contains("saved SetMedal is a float, not an integer"));
}

// Measured before the fix: 90/90 with an HP 30 medal became 68/98 at the level-up.
TEST_F(HeroSave, ALevelUpNeverLowersTheCurrentHpOrMpWithAnyMedal) {
  // Starts at -1, which means no medal, so the plain level-up is covered by the same checks.
  for (int medal = -1; medal < MainPlayerController::kMedalCount; ++medal) {
    testworld::TestWorld world;
    herotest::HeroRig hero;
    world.store().SetInt(keys::SetMedal, medal);
    hero.Build(world);
    MainPlayerController& h = *hero.pc;
    // Full HP and MP, medal bonus included, is the starting point where a cap that forgot the
    // bonus would take points away.
    h.PUB_AllHeal();
    const int hp = h.m_HP;
    const int mp = h.m_MP;
    // The bonuses are read before the level-up and used after it, so the checks also require that
    // a medal's bonus does not grow with the level.
    const int bonusHP = h.m_MHP;
    const int bonusMP = h.m_MMP;
    h.PUB_UpdateEXP(16, 0);
    world.AdvanceSeconds(0.3f);
    ASSERT_EQ(h.m_LV, 2) << "medal " << medal;
    EXPECT_EQ(h.PUB_GetMAXHP(), 68 + bonusHP) << "medal " << medal;
    EXPECT_EQ(static_cast<int>(h.m_MPGage->maxValue), 15 + bonusMP) << "medal " << medal;
    EXPECT_GE(h.m_HP, hp) << "medal " << medal;
    EXPECT_GE(h.m_MP, mp) << "medal " << medal;
    // The level-up heals 27 HP, capped at the new maximum with its bonus. With a 30 HP medal, 90 +
    // 27 = 117 is cut to 98; with no medal, 60 + 27 = 87 is cut to 68.
    EXPECT_EQ(h.m_HP, std::min(hp + 27, 68 + bonusHP)) << "medal " << medal;
    EXPECT_EQ(h.m_MP, std::min(mp + 6, 15 + bonusMP)) << "medal " << medal;
    // The healed value must reach the store too, not just the field and the gauge text.
    EXPECT_EQ(world.store().GetInt(keys::HP), h.m_HP) << "medal " << medal;
    EXPECT_EQ(h.m_HPText->text(), std::to_string(h.m_HP) + " / " + std::to_string(68 + bonusHP));
  }
}

TEST_F(HeroSave, ALevelUpKeepsHpAboveAMaximumLoweredByTakingAMedalOff) {
  tw.store().SetInt(keys::SetMedal, 19);  // MN20_MAD_SPIDER: HP 30
  Create();
  pc().PUB_AllHeal();
  // Changing the stored medal does nothing by itself; PUB_MedalSet applies it. That lowers the
  // maximum to 60 but leaves HP at 90.
  tw.store().SetInt(keys::SetMedal, -1);
  pc().PUB_MedalSet();
  ASSERT_EQ(pc().m_HP, 90);
  ASSERT_EQ(MaxHP(), 60);
  pc().PUB_UpdateEXP(16, 0);
  tw.AdvanceSeconds(0.3f);
  EXPECT_EQ(pc().m_LV, 2);
  // The cap of 68 limits what the heal may add, but it must not pull down HP that is already
  // higher.
  EXPECT_EQ(pc().m_HP, 90);
  EXPECT_EQ(MaxHP(), 68);
}

}  // namespace
