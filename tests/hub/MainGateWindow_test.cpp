/*
 * Drives the hub's gate window from the opened map to the arrival in a stage. A stage button
 * starts a fade and turns the stage's area on at once; about 0.7 seconds later the hero is moved,
 * the hub goes off, the music changes and the map arrow takes its target, and the stage name
 * follows a second after that. What the window shows and where the arrow points come from flags in
 * the save store, so a test sets those flags before it shows the toggle. The fixture counts the
 * fades, which tells one journey from two.
 */
#include "hub/MainGateWindow.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/HintBarMessage.hpp"
#include "platform/audio/MusicPlayer.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/MapTargetArrow.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/HeroRig.hpp"

namespace {
using hub::MainGateWindow;
using platform::GameObject;
using platform::Vec3;

// The three arrivals lie hundreds of units apart, so a distance within 0.3 of one of them cannot
// be mistaken for another.
constexpr Vec3 kForestArrival{400, 0, 3};
constexpr Vec3 kCastleArrival{-400, 0, 3};
constexpr Vec3 kDarkArrival{0, 0, 400};

// The hub with its gate window; the forest, the castle and the sub stage are built (each with its
// arrival and, for the main stages, two objectives); the desert is not.
class GateWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.Build(tw, [&](platform::Scene& s, player::MainPlayerController&) {
      GameObject& bar = s.CreateObject("HintBar");
      hint = &bar.AddComponent<dungeon::HintBarMessage>();
      hint->m_Mes = &herotest::AddUi<platform::Text>(s, "HintMes", &bar);
      arrow = &s.CreateObject("MapArrow").AddComponent<platform::MapTargetArrow>();
      // BuildWindow comes first because it sets w, which BuildStages fills with areas and targets.
      BuildWindow(s);
      BuildStages(s);
    });
    tw.StepFrames(1);
  }
  void BuildWindow(platform::Scene& s) {
    GameObject& root = s.CreateObject("GateWindow");
    root.AddComponent<platform::RectTransform>();
    toggle = &root.AddComponent<platform::WindowToggle>();
    toggle->windowName = "GateWindow";
    w = &root.AddComponent<MainGateWindow>();
    // Opening goes through the toggle, so a test that calls Show also runs PUB_Open, which
    // refreshes texts, stars and tabs.
    toggle->onShown.AddListener(*w, [this] { w->PUB_Open(); });
    auto text = [&](const std::string& name) { return &herotest::AddUi<platform::Text>(s, name, &root); };
    w->m_TitleText = text("Title");
    w->m_MainTabText = text("MainTab");
    w->m_EventTabText = text("EventTab");
    w->m_MainTabImg = &herotest::AddUi<platform::Image>(s, "MainTabImg", &root);
    w->m_EventTabImg = &herotest::AddUi<platform::Image>(s, "EventTabImg", &root);
    w->m_MainList = &s.CreateObject("MainList", &root);
    w->m_EventList = &s.CreateObject("EventList", &root);
    // Cards are made for the full set of main stages, the desert included, because the window
    // shows a stage that has no area too.
    for (size_t i = 0; i < MainGateWindow::kMainNum; ++i) {
      w->m_MainAreaText[i] = text("Name");
      w->m_MainAreaLVText[i] = text("Level");
      w->m_MainAreaStar[i] = &s.CreateObject("Star", w->m_MainList);
      w->m_MainAreaBtn[i] = &herotest::AddUi<platform::Button>(s, "Card", w->m_MainList);
      w->m_MainAreaClosed[i] = &s.CreateObject("Closed", w->m_MainList);
    }
    w->m_EventAreaText[0] = text("EventName");
    w->m_EventAreaLVText[0] = text("EventLevel");
    w->m_EventAreaStar[0] = &s.CreateObject("EventStar", w->m_EventList);
    w->m_EventAreaBtn[0] = &herotest::AddUi<platform::Button>(s, "EventCard", w->m_EventList);
    w->m_EventAreaClosed[0] = &s.CreateObject("EventClosed", w->m_EventList);
    w->m_BaseArea = rig.hubArea;
    w->m_MapArrow = arrow;
    // The fade is replaced by a counter. No picture is drawn, and a test can tell from the count
    // whether a press was accepted.
    w->m_FadeInOutImg = [this](GameObject&) { ++fades; };
    w->m_LoadTra = &s.CreateObject("LoadTra").transform();
    // A bare transform stands here; no test reads it back.
    w->m_audio = rig.ball->m_audio;
    // The slot is the stage's number, with the rig's combat sound in slot 0: the forest is 1, the
    // castle 3, and the desert in slot 2 has no clip.
    w->m_WolrdBGM = {&rig.combatSound, &forestMusic, nullptr, &castleMusic};
    // Sub stages have a list of their own that counts from 0, so the dark stage's music is not
    // found by a main stage number.
    w->m_SubWolrdBGM = {&darkMusic};
  }
  // Makes a stage that is switched off and hands its arrival back through pos, a reference to the
  // window's own field. The arrival is a child of the area.
  GameObject& Area(platform::Scene& s, const char* name, Vec3 arrival, platform::Transform*& pos) {
    GameObject& area = s.CreateObject(name);
    // It starts switched off, so an active area later proves that a journey turned it on.
    area.SetActive(false);
    GameObject& at = s.CreateObject(std::string(name) + "Arrival", &area);
    at.transform().SetPosition(arrival);
    pos = &at.transform();
    return area;
  }
  // The desert's area is left unset here, which is what makes its card closed. The order inside
  // the target lists matters, since the arrow cases name their objective by index: chest then boss
  // in the forest, boss room then chest in the castle.
  void BuildStages(platform::Scene& s) {
    w->m_GreenWood = &Area(s, "Forest", kForestArrival, w->m_GreenWoodPos);
    w->m_CarvinAreaTgt = {&s.CreateObject("HammerChestTarget", w->m_GreenWood),
                          &s.CreateObject("BossRing", w->m_GreenWood)};
    w->m_Dangeon = &Area(s, "Castle", kCastleArrival, w->m_DangeonPos);
    w->m_MastiffAreaTgt = {&s.CreateObject("ThroneHall", w->m_Dangeon),
                           &s.CreateObject("BagChest", w->m_Dangeon)};
    w->m_Event1Area = &Area(s, "Darkness", kDarkArrival, w->m_Event1Pos);
  }
  void Press(void (MainGateWindow::*button)()) { (w->*button)(); }
  Vec3 HeroAt() const { return rig.hero->transform().position(); }
  // The default of 1 marks a flag as done, so Set("BossEnd0") reads as a beaten boss.
  void Set(const std::string& key, int value = 1) { tw.store().SetInt(key, value); }

  testworld::TestWorld tw;
  herotest::HeroRig rig;
  MainGateWindow* w = nullptr;
  platform::WindowToggle* toggle = nullptr;
  dungeon::HintBarMessage* hint = nullptr;
  platform::MapTargetArrow* arrow = nullptr;
  // The clips are 64 samples of silence. The tests compare their addresses, so what they sound
  // like does not matter.
  platform::AudioClip forestMusic{11, "Forest", std::vector<float>(64, 0.0f)};
  platform::AudioClip castleMusic{12, "Castle", std::vector<float>(64, 0.0f)};
  platform::AudioClip darkMusic{13, "Dark", std::vector<float>(64, 0.0f)};
  int fades = 0;
};

TEST_F(GateWindow, ANewSaveShowsNoStarsInTheStoredLanguage) {
  // The language is stored before Show because the texts are written as the window opens.
  tw.store().SetInt("LANG", 1);
  toggle->Show();
  EXPECT_EQ(w->m_TitleText->text(), "World Map");
  EXPECT_EQ(w->m_MainTabText->text(), "MAIN");
  EXPECT_EQ(w->m_EventTabText->text(), "SUB");
  EXPECT_EQ(w->m_MainAreaText[2]->text(), "Mastiff Castle");
  EXPECT_EQ(w->m_MainAreaLVText[1]->text(), "Rec LV：12〜");
  EXPECT_EQ(w->m_EventAreaText[0]->text(), "Everlasting Darkness");
  EXPECT_EQ(w->m_EventAreaLVText[0]->text(), "Rec LV：35〜");
  for (GameObject* star : w->m_MainAreaStar) EXPECT_FALSE(star->activeSelf());
  EXPECT_FALSE(w->m_EventAreaStar[0]->activeSelf());
  tw.store().SetInt("LANG", 0);
  // A changed language reaches the texts on the next opening, hence the Hide and Show.
  toggle->Hide();
  toggle->Show();
  EXPECT_EQ(w->m_MainAreaText[0]->text(), "カービンの森");
  EXPECT_EQ(w->m_MainAreaLVText[0]->text(), "推奨LV：1〜");
}

TEST_F(GateWindow, TheStarOfABeatenBossShowsTheNextTimeTheWindowOpens) {
  toggle->Show();
  // The flags are written while the window is open, to show that it does not follow the store
  // until it is reopened.
  Set("BossEnd0");
  Set("SubEnd0");
  Set("BossEnd2", 7);  // out of range: read as the nearest valid flag, 1
  EXPECT_FALSE(w->m_MainAreaStar[0]->activeSelf()) << "not while it stays open";
  toggle->Hide();
  toggle->Show();
  EXPECT_TRUE(w->m_MainAreaStar[0]->activeSelf());
  EXPECT_FALSE(w->m_MainAreaStar[1]->activeSelf());
  EXPECT_TRUE(w->m_MainAreaStar[2]->activeSelf());
  EXPECT_TRUE(w->m_EventAreaStar[0]->activeSelf());
}

TEST_F(GateWindow, TheTabChosenLastStaysSelectedWhenTheWindowReopens) {
  toggle->Show();
  EXPECT_TRUE(w->m_MainList->activeSelf()) << "a new window starts on the main tab";
  EXPECT_FALSE(w->m_EventList->activeSelf());
  EXPECT_EQ(w->m_MainTabImg->color, MainGateWindow::kTabOn);
  EXPECT_EQ(w->m_EventTabImg->color, MainGateWindow::kTabOff);
  // The tab is switched while the window is up and checked only after a reopening, so the choice
  // has to survive PUB_Open.
  w->BTN_EventTab();
  toggle->Hide();
  toggle->Show();
  EXPECT_FALSE(w->m_MainList->activeSelf());
  EXPECT_TRUE(w->m_EventList->activeSelf());
  EXPECT_EQ(w->m_MainTabImg->color, MainGateWindow::kTabOff);
  EXPECT_EQ(w->m_EventTabImg->color, MainGateWindow::kTabOn);
  w->BTN_MainTab();
  EXPECT_TRUE(w->m_MainList->activeSelf());
  EXPECT_EQ(w->m_MainTabImg->color, MainGateWindow::kTabOn);
}

// No button leads into nothing: the desert is shown, but closed.
TEST_F(GateWindow, AStageWithoutAnAreaIsShownClosedAndCannotBeEntered) {
  toggle->Show();
  EXPECT_TRUE(w->m_MainAreaBtn[0]->interactable());
  EXPECT_FALSE(w->m_MainAreaClosed[0]->activeSelf());
  EXPECT_FALSE(w->m_MainAreaBtn[1]->interactable());
  EXPECT_TRUE(w->m_MainAreaClosed[1]->activeSelf());
  EXPECT_EQ(w->m_MainAreaText[1]->text(), "クレーバー砂漠") << "its name and level are shown";
  // The handler is called directly and so bypasses the button's interactable state; the window
  // itself has to refuse the stage.
  w->BTN_02Crystal();
  // One second is longer than the roughly 0.7 s a journey takes to arrive, so a teleport wrongly
  // begun would show by now.
  tw.AdvanceSeconds(1);
  EXPECT_EQ(fades, 0);
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(rig.hubArea->activeSelf());
  EXPECT_FALSE(w->Travelling());
}

TEST_F(GateWindow, TheJourneyIntoTheForestRunsOnTheFadesTimeline) {
  tw.store().SetInt("LANG", 1);
  toggle->Show();
  const Vec3 start = HeroAt();
  w->BTN_01GreenWood();
  EXPECT_EQ(fades, 1);
  EXPECT_FALSE(toggle->isOn());
  EXPECT_TRUE(w->m_GreenWood->activeSelf());
  EXPECT_TRUE(rig.hubArea->activeSelf()) << "both areas stay on under the fade";
  EXPECT_FALSE(w->m_audio->IsPlaying());
  // The second index is the language: 1 for the English stored above, while the sub stage test
  // reads index 0 with no language stored.
  EXPECT_EQ(hint->m_Mes->text(), std::string(dungeon::HintBarMessage::m_CarvinMes[0][1]));
  // The teleport is caught between two readings: at 0.66 s the hero still stands exactly where he
  // was, and at 0.66 + 0.06 = 0.72 s he has arrived.
  tw.AdvanceSeconds(0.66f);
  EXPECT_EQ(HeroAt(), start);
  tw.AdvanceSeconds(0.06f);
  EXPECT_NEAR(glm::distance(HeroAt(), kForestArrival), 0, 0.3f);
  EXPECT_FALSE(rig.hubArea->activeSelf());
  EXPECT_EQ(w->m_areaNum, 1);
  EXPECT_EQ(w->m_audio->clip, &forestMusic);
  EXPECT_TRUE(w->m_audio->IsPlaying());
  EXPECT_EQ(rig.pc->m_StageNameText->text(), "") << "the name waits a second after the arrival";
  // This brings the clock to 1.72 s, a second past the arrival check.
  tw.AdvanceSeconds(1.0f);
  EXPECT_EQ(rig.pc->m_StageNameText->text(), "Reradod Ovezad");
}

// A double tap, or the gate examined again in the fade and the button pressed in the window it
// opens: one fade, one teleport.
TEST_F(GateWindow, AJourneyStartedTwiceRunsOnce) {
  toggle->Show();
  w->BTN_01GreenWood();
  w->BTN_01GreenWood();
  // The next presses fall in the middle of the fade, before the hero has moved, when the first
  // journey still blocks others.
  tw.AdvanceSeconds(0.3f);
  toggle->Show();
  w->BTN_03Castle();
  w->BTN_01Event();
  EXPECT_EQ(fades, 1);
  // The clock now stands at 0.3 + 0.45 = 0.75 s after the first press. That is enough for the
  // forest journey to end, but a journey begun at 0.3 s would still be running and Travelling
  // would be true.
  tw.AdvanceSeconds(0.45f);
  EXPECT_NEAR(glm::distance(HeroAt(), kForestArrival), 0, 0.3f);
  EXPECT_FALSE(w->m_Dangeon->activeSelf());
  EXPECT_FALSE(w->m_Event1Area->activeSelf());
  EXPECT_FALSE(w->Travelling());
  EXPECT_FALSE(rig.pc->m_SerchBtn->activeSelf());
}

TEST_F(GateWindow, TheSubStageLeavesTheArrowAsItWas) {
  // The arrow and the stage number are given values beforehand, so that leaving them alone can be
  // told from clearing them.
  GameObject& earlier = tw.world().scene().CreateObject("EarlierTarget");
  arrow->SetTarget(&earlier);
  w->m_areaNum = 3;
  toggle->Show();
  w->BTN_01Event();
  EXPECT_EQ(hint->m_Mes->text(), std::string(dungeon::HintBarMessage::m_TheDarkMes[0][0]));
  tw.AdvanceSeconds(0.72f);
  EXPECT_NEAR(glm::distance(HeroAt(), kDarkArrival), 0, 0.3f);
  EXPECT_EQ(arrow->Target(), &earlier);
  EXPECT_EQ(w->m_areaNum, 3) << "the last main stage stays";
  EXPECT_EQ(w->m_audio->clip, &darkMusic);
  EXPECT_FALSE(rig.hubArea->activeSelf());
  tw.AdvanceSeconds(1.0f);
  EXPECT_EQ(rig.pc->m_StageNameText->text(), "常闇の祭壇");
}

// Where the map's arrow points on arrival, by the stage's two keys.
struct ArrowCase {
  const char* name;
  // The stage's number as ArrowTarget takes it; the cases use 1 for the forest and 3 for the
  // castle.
  int stage;
  // Store keys that are set to 1 before the window opens; an empty list stands for a new save.
  std::vector<std::string> flags;
  int objective;  // -1: no target
};

// Each case gets a fixture and a store of its own, so the flags of one case cannot reach the next.
class GateWindowArrow : public GateWindow, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(GateWindowArrow, PointsAtTheStagesNextObjective) {
  // The flags go in before the journey, because the target is checked on arrival without anything
  // being saved on the way.
  for (const std::string& flag : GetParam().flags) Set(flag);
  const bool forest = GetParam().stage == 1;
  toggle->Show();
  forest ? w->BTN_01GreenWood() : w->BTN_03Castle();
  tw.AdvanceSeconds(0.72f);
  const auto& targets = forest ? w->m_CarvinAreaTgt : w->m_MastiffAreaTgt;
  // The minus one has to be sorted out before the cast, since as a size_t it would become a huge
  // index.
  GameObject* expected =
      GetParam().objective < 0 ? nullptr : targets[static_cast<size_t>(GetParam().objective)];
  EXPECT_EQ(arrow->Target(), expected);
  // The arrow and the window's own answer have to agree, so the rule is checked both through the
  // journey and directly.
  EXPECT_EQ(w->ArrowTarget(GetParam().stage), expected);
}

// The forest points at 0 until Chest1 is set, then at 1 until BossEnd0 is set. With BossEnd0 alone
// the chest is still closed, so the answer is 0. The castle puts the boss first: it points at 0
// until BossEnd2 is set, so Chest100 alone changes nothing, and then at 1 until Chest100 is set as
// well.
INSTANTIATE_TEST_SUITE_P(
    Stages, GateWindowArrow,
    ::testing::Values(ArrowCase{"ForestNewSaveTheHammersChest", 1, {}, 0},
                      ArrowCase{"ForestHammerChestOpenTheBoss", 1, {"Chest1"}, 1},
                      ArrowCase{"ForestBossBeatenFirstTheChestStill", 1, {"BossEnd0"}, 0},
                      ArrowCase{"ForestAllDoneNoTarget", 1, {"Chest1", "BossEnd0"}, -1},
                      ArrowCase{"CastleNewSaveTheBoss", 3, {}, 0},
                      ArrowCase{"CastleBagChestOpenStillTheBoss", 3, {"Chest100"}, 0},
                      ArrowCase{"CastleBossBeatenTheBagsChest", 3, {"BossEnd2"}, 1},
                      ArrowCase{"CastleAllDoneNoTarget", 3, {"BossEnd2", "Chest100"}, -1}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
