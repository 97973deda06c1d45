/*
 * Plays a boss's introduction from the examine at its gate to the start of the fight and compares
 * it with a timetable, then tries what could disturb it: repeated starts, a mini map that was
 * already off and a boss already beaten. The rig builds the stage, and world time moves only when
 * a test steps it, so moments a few hundredths of a second apart can be told from each other. The
 * tests of the stored flag switch the forest off and on, because the gate takes up its flag when
 * its area comes on.
 */
#include "dungeon/BossGateController.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "enemies/BossRig.hpp"
#include "platform/core/Clock.hpp"

namespace {
using bosstest::BossRig;
using dungeon::BossGateController;
using platform::Vec3;

// The hero a step from the boss gate, its examine button showing.
class BossGate : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.Build();
    rig.PlaceHero(Vec3(0, 0, -3));
    // Reports the contact with the gate by hand instead of waiting for physics, so that PUB_Action
    // has something to examine.
    rig.pc().PUB_EventHit(*gate().m_Coll);
  }
  BossGateController& gate() { return *rig.gate; }
  // Works on objects that carry a CanvasGroup, as both of the boss's name labels do.
  float Alpha(platform::GameObject* o) { return o->GetComponent<platform::CanvasGroup>()->alpha; }
  float HeroToRoom() { return glm::distance(rig.hero.hero->transform().position(), bosstest::kRoomArrival); }
  testworld::TestWorld tw;
  // Built from tw, so it has to stay declared after it: members are initialised in the order of
  // their declaration.
  BossRig rig{tw};
};

TEST_F(BossGate, ExaminingItPresentsTheBossExactlyAsTimed) {
  // Language 1 gives the English names that the first sample expects. It is set before the examine
  // because the names are filled in as the introduction starts.
  tw.store().SetInt("LANG", 1);
  rig.pc().PUB_Action();
  ASSERT_EQ(rig.fades, 1) << "the examine starts the journey";
  BossGateController& g = gate();
  struct Sample {
    float at;  // seconds after the examine
    const char* what;
    std::function<bool()> holds;
  };
  // Many samples stand in pairs around a change: the hero is at the gate at 0.67 s and in the room
  // at 0.73 s, which pins the move to about 0.7 s. The list must stay sorted by time, since the
  // loop below can only step forward; samples with equal times are read in the same frame.
  const std::vector<Sample> samples = {
      {0, "the names are set, hidden",
       [&] {
         return g.m_BossName->GetComponent<platform::Text>()->text() == "Were Wolf" &&
                g.m_BossNameSub->GetComponent<platform::Text>()->text() == "Keeper of the Forest" &&
                Alpha(g.m_BossName) == 0 && Alpha(g.m_BossNameSub) == 0;
       }},
      {0, "the banner is shut and on",
       [&] { return g.m_BossNameLabel->activeSelf() && g.m_BossNameLabel->transform().localScale().y == 0; }},
      {0, "the black is on, transparent",
       [&] { return g.m_BlackFade->activeSelf() && rig.black->color.a == 0; }},
      {0, "the HUD is hidden and takes no pointer",
       [&] { return rig.hud->alpha == 0 && !rig.hud->interactable && !rig.hud->blocksRaycasts; }},
      {0, "the mini map is off with it", [&] { return !rig.miniMap->activeSelf(); }},
      {0, "the return orb is forbidden", [&] { return !rig.hero.ball->m_UseOk; }},
      {0, "no examine button", [&] { return !rig.pc().m_SerchBtn->activeSelf(); }},
      {0.67f, "the hero is still at the gate", [&] { return HeroToRoom() > 10; }},
      {0.67f, "the boss camera is off", [&] { return !g.m_BossCamAngle->activeSelf(); }},
      {0.73f, "the hero is in the room", [&] { return HeroToRoom() < 0.3f; }},
      {0.73f, "the boss camera is on", [&] { return g.m_BossCamAngle->activeSelf(); }},
      {1.67f, "the banner is still shut", [&] { return g.m_BossNameLabel->transform().localScale().y == 0; }},
      {2.67f, "the banner opens",
       [&] {
         const float y = g.m_BossNameLabel->transform().localScale().y;
         // Strictly between shut and open, so the banner is caught while it moves; one that
         // snapped open would fail.
         return y > 0.2f && y < 1;
       }},
      {2.67f, "the boss has not roared", [&] { return rig.State() == "Idle"; }},
      {2.73f, "the boss roars", [&] { return rig.State() == "Voice"; }},
      {3.17f, "its voice is to come", [&] { return g.IsInvoking(&BossGateController::Voice); }},
      {3.17f, "the name fades in", [&] { return Alpha(g.m_BossName) == 0; }},
      {3.23f, "its voice has sounded", [&] { return !g.IsInvoking(&BossGateController::Voice); }},
      {3.5f, "the names fade in",
       [&] {
         return Alpha(g.m_BossName) > 0.2f && Alpha(g.m_BossName) < 1 && Alpha(g.m_BossNameSub) > 0.2f;
       }},
      {3.73f, "the banner is open, the names shown",
       [&] {
         return g.m_BossNameLabel->transform().localScale().y == 1 && Alpha(g.m_BossName) == 1 &&
                Alpha(g.m_BossNameSub) == 1;
       }},
      {6.17f, "no black yet", [&] { return rig.black->color.a == 0; }},
      {6.45f, "the black comes", [&] { return rig.black->color.a > 0.2f && rig.black->color.a < 1; }},
      {6.67f, "still the introduction's view",
       [&] { return g.m_BossCamAngle->activeSelf() && rig.hud->alpha == 0; }},
      {6.73f, "the normal view and the HUD back under the black",
       [&] {
         return !g.m_BossCamAngle->activeSelf() && !g.m_BossNameLabel->activeSelf() && rig.hud->alpha == 1 &&
                rig.hud->interactable && rig.hud->blocksRaycasts && rig.black->color.a == 1 &&
                rig.miniMap->activeSelf();
       }},
      {7.67f, "still black", [&] { return rig.black->color.a == 1; }},
      {7.95f, "the black clears", [&] { return rig.black->color.a > 0 && rig.black->color.a < 1; }},
      {8.17f, "the boss waits", [&] { return !rig.con->m_Execute && g.m_BlackFade->activeSelf(); }},
      {8.17f, "the presented boss stood still",
       [&] { return rig.boss->transform().position() == bosstest::kBossHome; }},
      {8.23f, "the fight begins", [&] { return rig.con->m_Execute && !g.m_BlackFade->activeSelf(); }},
  };
  int frame = 0;  // one fixed step each
  for (const Sample& s : samples) {
    // Each time is turned into a step counted from the start, so rounding does not add up from
    // sample to sample. With a step of 1/60 s, 0.67 s would be step 40 and 0.73 s step 44, and
    // four steps would be run between them.
    const int due = static_cast<int>(std::lround(s.at / platform::Clock::kFixedStep));
    tw.StepFrames(due - frame);
    frame = due;
    EXPECT_TRUE(s.holds()) << s.what << " at " << s.at << " s";
  }
  EXPECT_TRUE(rig.forest->activeSelf()) << "the room is part of the stage";
  EXPECT_FALSE(gate().Presenting());
}

// Regression: a second PUB_Move in the 0.7 s before MoveOn started a second introduction over
// the first.
TEST_F(BossGate, AnIntroductionStartedTwiceRunsOnce) {
  rig.pc().PUB_Action();
  rig.pc().PUB_Action();  // examine pressed again in the fade
  tw.AdvanceSeconds(0.3f);
  gate().PUB_Move();  // a double tap that reached the gate itself
  // The next call comes at 3.3 s, when the hero is already in the room and the names are fading
  // in, so a repeat is tried in that part of the introduction too.
  tw.AdvanceSeconds(3);
  gate().PUB_Move();
  EXPECT_EQ(rig.fades, 1);
  // Adds up to 8.15 s, just short of the fight's start at about 8.2 s, and the 0.1 s below passes
  // it. An introduction begun again at 0.3 s would not let the fight start until about 8.5 s.
  tw.AdvanceSeconds(4.85f);
  EXPECT_FALSE(rig.con->m_Execute) << "the fight waits for the one introduction's end";
  tw.AdvanceSeconds(0.1f);
  EXPECT_TRUE(rig.con->m_Execute);
  EXPECT_FALSE(gate().Presenting());
  EXPECT_EQ(rig.hud->alpha, 1);
}

// A mini map that was off before the introduction (as on a first visit) stays off after it.
TEST_F(BossGate, TheIntroductionBringsBackOnlyAMiniMapThatWasOn) {
  rig.miniMap->SetActive(false);
  rig.pc().PUB_Action();
  // Well past both the return of the HUD at about 6.7 s and the start of the fight, so a mini map
  // switched on by either would show.
  tw.AdvanceSeconds(8.4f);
  ASSERT_TRUE(rig.con->m_Execute);
  EXPECT_FALSE(rig.miniMap->activeSelf());
}

// A beaten boss's gate, and any stored flag out of range, reads as shut each time its area comes on.
TEST(BossGateFlag, TheStoredFlagShutsTheGateEachTimeItsAreaComesOn) {
  struct Case {
    bool eventFlag;
    const char* key;
    int stored;
    bool shut;
  };
  // Without the event flag the gate goes by BossEnd0: 1 and 7 shut it, 0 and -3 leave it open.
  // With the flag it goes by SubEnd0, and the last case shows that a 1 under BossEnd0 then has no
  // effect.
  const Case cases[] = {{false, "BossEnd0", 0, false}, {false, "BossEnd0", 1, true},
                        {false, "BossEnd0", 7, true},  {false, "BossEnd0", -3, false},
                        {true, "SubEnd0", 1, true},    {true, "BossEnd0", 1, false}};
  // A world and a rig of its own for each case, so nothing built for one case is still there in
  // the next.
  for (const Case& c : cases) {
    testworld::TestWorld tw;
    BossRig rig{tw};
    rig.Build([&](platform::SaveStore& st) { st.SetInt(c.key, c.stored); },
              [&](enemies::MainBossController& b) { b.m_EventFlag = c.eventFlag; });
    // The rig is built with its area on, so it has to go off first for the next line to count as
    // coming on.
    rig.forest->SetActive(false);
    rig.forest->SetActive(true);
    const std::string name = std::string(c.key) + " = " + std::to_string(c.stored);
    EXPECT_EQ(!rig.gate->m_Coll->enabled(), c.shut) << name;
    // The three effects must agree with the collider, so a shut gate neither reacts nor looks
    // open.
    for (platform::GameObject* ef : {rig.gate->m_EF, rig.gate->m_EF2, rig.gate->m_EF3})
      EXPECT_EQ(!ef->activeSelf(), c.shut) << name;
  }
}

TEST_F(BossGate, ABeatenBossShutsItsGateForTheNextVisit) {
  rig.KillBySword();
  // Called directly, so the test need not wait for the death to play out.
  rig.con->ANM_Die();
  EXPECT_TRUE(gate().m_Coll->enabled()) << "nothing changes while the area stays on";
  // Stands for leaving and coming back: the same gate object, still open a line above, now takes
  // up the flag left by the boss's death.
  rig.forest->SetActive(false);
  rig.forest->SetActive(true);
  EXPECT_FALSE(gate().m_Coll->enabled());
  EXPECT_FALSE(gate().m_EF->activeSelf());
}

}  // namespace
