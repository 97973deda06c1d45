// Mastiff Castle's throne hall in "Main", from a step before its gate: the examine presents Hell
// Knight in the stored language, the fight begins 8.2 s later inside the hall, the beaten boss
// stores the castle's clear and his medal and sends the hero home, and the gate stays shut.
#include "content/areas/MastiffCastleThroneHall.hpp"

#include <ostream>
#include <string>

#include "content/BossRoomFixture.hpp"
#include "content/areas/MastiffCastleLayout.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/ui/WindowToggle.hpp"

namespace {
using content::MastiffCastleLayout;

class MastiffThroneHall : public bossroomtest::BossRoomTest {
 protected:
  void Load(int lang) {
    tw.store().SetInt("LANG", lang);
    tw.store().SetInt("LV", 23);
    BossRoomTest::Load({content::StartArea::Id::kCastleBoss, "MastiffArea", "ThroneHallGate"});
  }
  // Metres past the hall's south wall, in the castle's space.
  float HeroIntoHall() const {
    return area->transform().InverseTransformPoint(pc->transform().position()).z -
           MastiffCastleLayout::kThroneHallDoor.z;
  }
};

struct Banner {
  int lang;
  const char* name;
  const char* subtitle;
};
void PrintTo(const Banner& b, std::ostream* os) {
  *os << b.name;
}

class MastiffThroneHallBanner : public MastiffThroneHall, public ::testing::WithParamInterface<Banner> {};

TEST_P(MastiffThroneHallBanner, TheExaminePresentsHellKnightAndTheFightBeginsInTheHall) {
  Load(GetParam().lang);
  ASSERT_TRUE(pc->m_SerchBtn->activeSelf()) << "a step before the gate, its examine button shows";
  EXPECT_LT(HeroIntoHall(), 0);
  tw.TapAction(platform::InputAction::kExamine);
  tw.AdvanceSeconds(3.5f);
  EXPECT_TRUE(gate->m_BossNameLabel->activeSelf());
  EXPECT_TRUE(gate->m_BossCamAngle->activeSelf());
  EXPECT_EQ(Shown(gate->m_BossName), GetParam().name);
  EXPECT_EQ(Shown(gate->m_BossNameSub), GetParam().subtitle);
  tw.AdvanceSeconds(4.5f);
  EXPECT_FALSE(boss->m_Execute);
  EXPECT_GT(HeroIntoHall(), 2) << "brought in past the veil";
  tw.AdvanceSeconds(0.4f);
  EXPECT_TRUE(boss->m_Execute);
  EXPECT_EQ(pc->m_Enemy.Get(), nullptr) << "not yet in reach of the lock-on";
  tw.AdvanceSeconds(3);
  EXPECT_EQ(pc->m_Enemy.Get(), &boss->gameObject()) << "he walks into the lock-on";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, MastiffThroneHallBanner,
                         ::testing::Values(Banner{0, "ヘルナイト", "マスティフの城跡の主"},
                                           Banner{1, "Hell Knight", "Lord of Mastiff Castle"}),
                         [](const auto& param) { return std::string(param.param.lang == 0 ? "ja" : "en"); });

TEST_F(MastiffThroneHall, TheBeatenKnightStoresTheClearAndHisMedalAndSendsTheHeroHome) {
  Load(1);
  EXPECT_EQ(boss->m_MonsterType, 17);
  EnterAndWaitForTheFight();
  BeatTheBoss();
  tw.AdvanceSeconds(4);
  EXPECT_EQ(tw.store().GetInt("BossEnd2"), 1);
  EXPECT_EQ(tw.store().GetInt("Medal17"), 1);
  EXPECT_EQ(tw.store().GetInt("GOLD"), boss->m_BaseGOLD);
  EXPECT_TRUE(tw.scene().Find("GetNewMedalWindow")->GetComponent<platform::WindowToggle>()->isOn());
  tw.AdvanceSeconds(7.5f);
  EXPECT_FALSE(area->activeSelf()) << "home in the hub";
  area->SetActive(true);
  EXPECT_FALSE(gate->m_Coll->enabled());
  EXPECT_FALSE(gate->m_EF->activeSelf());
}

// Regression: the mini map's camera drew on over the hidden HUD all through the introduction.
TEST_F(MastiffThroneHall, TheMiniMapIsHiddenWithTheHudThroughTheIntroduction) {
  Load(1);
  ASSERT_TRUE(MiniMapDraws());
  tw.TapAction(platform::InputAction::kExamine);
  tw.AdvanceSeconds(3.5f);
  EXPECT_FALSE(MiniMapDraws());
  tw.AdvanceSeconds(4.9f);
  EXPECT_TRUE(MiniMapDraws()) << "back with the HUD";
}

// Hewn down from his height, the knight's blow once passed over the head of a hero standing at his
// reach: he now comes close enough, and his blow's volume reaches down to him.
TEST_F(MastiffThroneHall, TheKnightsBlowNoLongerPassesOverTheHerosHead) {
  Load(1);
  EnterAndWaitForTheFight();
  const int full = pc->m_HP;
  // Within half a minute, his pauses included.
  for (int i = 0; i < 120 && pc->m_HP == full; ++i) tw.AdvanceSeconds(0.25f);
  EXPECT_LT(pc->m_HP, full);
  EXPECT_GT(pc->m_HP, full - 3 * boss->m_ATK) << "a blow or two, not the slam's worth";
}

// The veil across the doorway is solid both ways: nobody walks round the introduction, and the
// fight cannot be left on foot.
TEST_F(MastiffThroneHall, TheVeilBarsTheDoorway) {
  Load(1);
  tw.HoldStick(platform::Vec2(0, 1));
  tw.AdvanceSeconds(2.5f);
  tw.ReleaseStick();
  EXPECT_GT(HeroIntoHall(), -1.5f) << "walked up to the veil";
  EXPECT_LT(HeroIntoHall(), 0) << "held outside";
  EXPECT_FALSE(boss->m_Execute);
}

}  // namespace
