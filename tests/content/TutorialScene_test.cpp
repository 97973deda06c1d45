/*
 * Plays the tutorial scene from its opening messages through the missions to the epilogue and the
 * load of "Main". The fixture registers the scenes and stores a language, and Start() then loads
 * the scene and finds the script and the hero's two controllers. Tests drive them by button
 * presses, the stick or direct calls to the script, and step the clock between calls because
 * messages and missions follow one another on timers. Results are read from the script's fields,
 * the texts on screen and the save store.
 */
#include "content/scenes/TutorialScene.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "boot/SaveKeys.hpp"
#include "content/hud/HudTextStyle.hpp"
#include "content/scenes/SceneCatalog.hpp"
#include "enemies/MainEnemyController.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/PointerHandler.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSystem.hpp"
#include "player/MainPlayerController.hpp"
#include "support/TestWorld.hpp"
#include "tutorial/TutorialFixedFloatingJoystick.hpp"
#include "tutorial/TutorialManager.hpp"
#include "tutorial/TutorialPlayerController.hpp"
#include "tutorial/TutorialSwitchController.hpp"

namespace {
namespace keys = boot::keys;
using platform::GameObject;
using tutorial::TutorialManager;

constexpr float kTap = 0.6f;  // seconds between taps, past the window's 0.5 s guard

// The real scene "Tutorial", played by its buttons, the hero's stick and the script's own calls.
class TutorialSceneTest : public ::testing::Test {
 protected:
  TutorialSceneTest() {
    content::RegisterScenes(tw.world().scenes());
    // Loading "Main" only raises this counter, so a test can tell one load from two.
    tw.world().scenes().Register("Main", [this](platform::Scene&) { ++mainLoads; });
    // Language 1 picks the second entry of each message pair, which is why most comparisons below
    // use index [1].
    tw.store().SetInt(keys::LANG, 1);
  }
  // Kept apart from the constructor so that a test can still change the store: language, text size
  // and outline have to be there before the scene loads. `m`, `tpc` and `pc` are null until this
  // has run, and they point into the loaded scene.
  void Start() {
    ASSERT_TRUE(tw.world().LoadSceneNow("Tutorial"));
    m = tw.scene().Find("TutorialManager")->GetComponent<TutorialManager>();
    GameObject* hero = tw.scene().FindWithTag("Player");
    tpc = hero->GetComponent<tutorial::TutorialPlayerController>();
    pc = hero->GetComponent<player::MainPlayerController>();
  }
  std::string TextOf(const char* name) {
    return tw.scene().Find(name)->GetComponent<platform::Text>()->text();
  }
  std::string Progress() { return m->m_PerMes->text(); }
  // The wait after the press carries the clock past the guard, so that the next tap counts.
  void TapMessage() {
    m->m_TapButton->Press();
    tw.AdvanceSeconds(kTap);
  }
  // Waits for the opening, then each message: a tap shows it whole, the next moves on.
  void ReadOpening() {
    tw.AdvanceSeconds(3 + kTap);
    for (int i = 0; i < 3; ++i) {
      TapMessage();
      TapMessage();
    }
  }
  // Hands the collider straight to the trigger handler, so no swing or overlap has to come about
  // in the physics.
  void StrikeCrystal(platform::BoxCollider& sword) {
    tw.scene()
        .Find("WhiteCrystal")
        ->GetComponent<tutorial::TutorialSwitchController>()
        ->OnTriggerEnter(sword);
  }
  // Creates a new object on each call; a test that strikes twice with the same sword has to keep
  // the reference.
  platform::BoxCollider& SwordVolume() {
    GameObject& o = tw.scene().CreateObject("TestSword");
    o.SetTag("Sword");
    return o.AddComponent<platform::BoxCollider>();
  }
  // Through the four control missions by the script's own reports, to the message before the
  // monster.
  void FinishControlMissions() {
    ReadOpening();
    // The call in the condition does the work: it reports one step and returns true once the move
    // mission is complete.
    while (!m->PUB_Step1()) {
    }
    // Each 1.1 s wait gives the script time to lead on to the next mission, so that the reports
    // that follow count for that one.
    tw.AdvanceSeconds(1.1f);
    for (int i = 0; i < 3; ++i) m->PUB_Step2();
    tw.AdvanceSeconds(1.1f);
    for (int i = 0; i < 10; ++i) m->PUB_Step3();
    tw.AdvanceSeconds(1.1f);
    StrikeCrystal(SwordVolume());
    tw.AdvanceSeconds(1.1f);
  }

  testworld::TestWorld tw;
  TutorialManager* m = nullptr;
  tutorial::TutorialPlayerController* tpc = nullptr;
  player::MainPlayerController* pc = nullptr;
  int mainLoads = 0;
};

TEST_F(TutorialSceneTest, TheCaptainTypesHisFirstMessageAndATapShowsItWhole) {
  Start();
  tw.AdvanceSeconds(3.1f);
  EXPECT_TRUE(m->m_MesWindow->activeSelf());
  EXPECT_EQ(m->m_NameText->text(), "Cap Aban");
  tw.AdvanceSeconds(0.6f);
  const std::string typed = m->m_MesText->text();
  EXPECT_FALSE(typed.empty());
  // rfind with position 0 can match only at the start, so a result of 0 means that the typed part
  // is a prefix of the whole message.
  EXPECT_EQ(std::string(TutorialManager::FirstMes[0][1]).rfind(typed, 0), 0u) << typed;
  TapMessage();
  EXPECT_EQ(m->m_MesText->text(), TutorialManager::FirstMes[0][1]);
  // The tap before completed the text, so this one moves on and m_MesCnt becomes 1.
  TapMessage();
  EXPECT_EQ(m->m_MesCnt, 1);
}

TEST_F(TutorialSceneTest, TwoTapsWithinHalfASecondAdvanceOnlyOnce) {
  Start();
  tw.AdvanceSeconds(8);  // the first message typed out
  m->m_TapButton->Press();
  // Five frames at the default 0.02 s step are 0.1 s, well inside the 0.5 s guard.
  tw.StepFrames(5);
  m->m_TapButton->Press();
  EXPECT_EQ(m->m_MesCnt, 1);
  EXPECT_TRUE(m->m_skip);  // the second message is typing, not skipped to its end
}

TEST_F(TutorialSceneTest, WalkingBeforeTheMoveMissionCountsNothing) {
  Start();
  tw.HoldStick({0, 1});
  // 2.5 s end before the 3 s opening does, so all of this walk falls before the move mission.
  tw.AdvanceSeconds(2.5f);
  // Without proof that he left his starting point, the zero counts below would show nothing.
  ASSERT_NE(pc->transform().position(), platform::Vec3(0, 1.05f, -4));  // he did walk
  tw.ReleaseStick();
  ReadOpening();
  EXPECT_EQ(Progress(), "0%");
  EXPECT_EQ(m->m_cnt, 0);
  EXPECT_EQ(tpc->m_EventCnt, 0);
}

TEST_F(TutorialSceneTest, ThreeHundredStepsOfWalkingFinishTheMoveMission) {
  Start();
  ReadOpening();
  tw.HoldStick({0, 1});
  // Each frame of walking counts as one step: 299 of 300 is 99.67 percent, shown cut down as 99%,
  // and the next frame turns the text to OK.
  tw.StepFrames(299);
  EXPECT_EQ(Progress(), "99%");
  tw.StepFrames(1);
  EXPECT_EQ(Progress(), "OK");
  EXPECT_EQ(m->m_PerMes->color, m->m_OKColor);
  // m_EventCnt is 0 while the move mission runs. With -1 further steps are no longer reported,
  // which the extra 20 frames confirm.
  EXPECT_EQ(tpc->m_EventCnt, -1);
  tw.StepFrames(20);
  EXPECT_EQ(Progress(), "OK");  // walking on reports nothing more
  tw.ReleaseStick();
  tw.AdvanceSeconds(1);
  EXPECT_EQ(m->m_MissonMes->text(), TutorialManager::MissontMes[1][1]);
  EXPECT_EQ(Progress(), "0%");
}

TEST_F(TutorialSceneTest, DodgesShowThirtyFourAndSixtyEightThenOK) {
  Start();
  ReadOpening();
  struct Case {
    const char* shown;
    bool done;
  };
  // The figures are multiples of 34; the third would be 102, past the full hundred, and reads OK
  // instead.
  for (const Case c : {Case{"34%", false}, Case{"68%", false}, Case{"OK", true}}) {
    EXPECT_EQ(m->PUB_Step2(), c.done);
    EXPECT_EQ(Progress(), c.shown);
  }
}

TEST_F(TutorialSceneTest, HidingTheControlsLetsGoOfTheStick) {
  Start();
  ReadOpening();
  auto* stick =
      tw.scene().Find("FixedFloatingJoystick")->GetComponent<tutorial::TutorialFixedFloatingJoystick>();
  platform::PointerData press;
  press.position = platform::Vec2(200, 500);
  stick->OnPointerDown(press);
  platform::PointerData drag = press;
  drag.position = platform::Vec2(400, 300);
  drag.dragging = true;
  stick->OnDrag(drag);
  // Makes sure that the drag gave the stick a direction, or there would be nothing to let go of.
  ASSERT_NE(stick->Direction(), platform::Vec2(0));
  tw.StepFrames(20);
  m->m_MainCanvas->SetActive(false);  // as the script does when the captain speaks
  // No pointer-up was sent and no frame has passed, so the direction can only have been cleared by
  // the canvas going inactive.
  EXPECT_EQ(stick->Direction(), platform::Vec2(0));
  // 40 frames, or 0.8 s, let the hero come to rest before his position is taken; over the next 20
  // he may drift by no more than 0.01.
  tw.StepFrames(40);
  const platform::Vec3 stopped = pc->transform().position();
  tw.StepFrames(20);
  EXPECT_NEAR(glm::length(pc->transform().position() - stopped), 0.0f, 0.01f);
}

TEST_F(TutorialSceneTest, ATapOnTheStickInRunDoesNothing) {
  Start();
  ReadOpening();
  tpc->PUB_Action();
  tw.StepFrames(5);
  EXPECT_TRUE(pc->m_RollOk);
  EXPECT_FALSE(pc->m_ActionFrame);
}

TEST_F(TutorialSceneTest, TheTutorialHeroCannotDie) {
  Start();
  // Damage stops at 1 HP: the hit of 60 leaves 1, and a further 5 changes nothing. The stored HP
  // has to agree with the field.
  tpc->PUB_Damege(60);
  EXPECT_EQ(pc->m_HP, 1);
  tpc->PUB_Damege(5);
  EXPECT_EQ(pc->m_HP, 1);
  EXPECT_FALSE(pc->m_GameOver);
  EXPECT_EQ(tw.store().GetInt(keys::HP), 1);
}

TEST_F(TutorialSceneTest, StrikingTheCrystalASecondTimeDoesNothing) {
  Start();
  ReadOpening();
  for (int mission = 0; mission < 3; ++mission) {
    // Three direct calls pass over the missions before the crystal without any of their reports.
    m->MissonStep();  // on to the crystal
  }
  ASSERT_TRUE(m->m_Clistal->activeSelf());
  platform::BoxCollider& sword = SwordVolume();
  StrikeCrystal(sword);
  EXPECT_EQ(Progress(), "OK");
  StrikeCrystal(sword);
  // Longer than the wait that follows a finished mission, so a second strike that counted would
  // show in the event and mission numbers.
  tw.AdvanceSeconds(1.5f);
  EXPECT_EQ(m->m_EventNum, 2);
  EXPECT_EQ(m->m_MisCnt, 0);
  EXPECT_FALSE(m->m_MissonObj->activeSelf());
}

TEST_F(TutorialSceneTest, TheMessageBeforeTheMonsterCannotBeTappedAndLeadsOnByItself) {
  Start();
  FinishControlMissions();
  ASSERT_EQ(m->m_EventNum, 2);
  EXPECT_FALSE(m->m_MagicWall->activeSelf());
  // Both ways to tap are tried, the button and the script's own handler, since this message has to
  // refuse each of them.
  m->m_TapButton->Press();
  m->BTN_Message();
  EXPECT_TRUE(m->m_skip);  // still typing
  while (m->m_skip) tw.StepFrames(1);
  EXPECT_EQ(m->m_MesText->text(), TutorialManager::SecondMes[1]);
  // Closed 0.9 s after the typing ends and open at 1.1 s: the two checks bracket a delay of about
  // one second.
  tw.AdvanceSeconds(0.9f);
  EXPECT_FALSE(m->m_MissonObj->activeSelf());
  tw.AdvanceSeconds(0.2f);
  EXPECT_TRUE(m->m_MissonObj->activeSelf());
  EXPECT_EQ(m->m_MissonMes->text(), TutorialManager::MissontMes2[1]);
}

TEST_F(TutorialSceneTest, TheMonstersDeathPaysTheHeroAndAdvancesOnce) {
  Start();
  FinishControlMissions();
  // Covers the typing of the untappable message and the delay after it, so that the monster's
  // mission is running when the blow falls.
  tw.AdvanceSeconds(6);
  auto* monster = tw.scene().FindWithTag("Enemy")->GetComponent<enemies::MainEnemyController>();
  const int gold = pc->m_GOLD;
  monster->PUB_DamegeHit(100000, 0);
  monster->ANM_DieEnd();
  // The death event is sent twice on purpose; one kill in the store and event number 3 show that
  // only the first was counted.
  monster->ANM_DieEnd();
  EXPECT_EQ(Progress(), "OK");
  EXPECT_EQ(tw.store().GetInt(keys::Kill), 1);
  EXPECT_GE(pc->m_GOLD, gold);
  tw.AdvanceSeconds(1.1f);
  EXPECT_EQ(m->m_EventNum, 3);
  EXPECT_TRUE(m->m_TapMesObj->activeSelf());
}

// Regression: a second tap on the potion re-ran the phases over the epilogue and loaded "Main" twice.
TEST_F(TutorialSceneTest, ThePotionIsTakenOnceAndOnlyWhileItsMissionRuns) {
  Start();
  // HP is set low so that a potion taken too early would show.
  pc->m_HP = 5;
  m->BTN_Potion();  // not yet: nothing happens
  EXPECT_EQ(pc->m_HP, 5);
  EXPECT_EQ(TextOf("PotionNum"), "x1");
  m->MissonStep3();  // the potion mission
  EXPECT_TRUE(m->m_ItemButton->activeSelf());
  m->BTN_Potion();
  EXPECT_EQ(pc->m_HP, 48);
  EXPECT_EQ(TextOf("PotionNum"), "x0");
  m->BTN_Potion();
  tw.AdvanceSeconds(0.5f);
  m->BTN_Potion();
  EXPECT_EQ(pc->m_HP, 48);
  tw.AdvanceSeconds(1);
  EXPECT_TRUE(m->m_MonoImage->gameObject().activeSelf());
  // This brings the clock to 23.5 s after the first tap, past the end of the epilogue. "Main" has
  // to have been loaded once by then, not once for each tap.
  tw.AdvanceSeconds(22);
  EXPECT_EQ(mainLoads, 1);
  EXPECT_EQ(tw.store().GetInt(keys::Tutorial), 1);
}

TEST_F(TutorialSceneTest, TheEpilogueShowsItsThreeTextsInTurnThenStoresAndLoadsMain) {
  Start();
  m->MissonStep3();
  m->BTN_Potion();
  tw.AdvanceSeconds(1.05f);  // the epilogue starts
  // Opacity of the epilogue text at index i: 1 when fully shown, 0 when hidden.
  auto shown = [&](size_t i) {
    return m->m_MonoMes[i]->gameObject().GetComponent<platform::CanvasGroup>()->alpha;
  };
  // The texts are sampled 4, 10 and 16 s into the epilogue, 6 s apart, so that each is caught at
  // full opacity. The flag and the load of "Main" are due between 16 and 23 s.
  tw.AdvanceSeconds(4);
  EXPECT_FLOAT_EQ(shown(0), 1);
  EXPECT_FLOAT_EQ(shown(1), 0);
  EXPECT_EQ(m->m_MonoMes[1]->text(), TutorialManager::EndMes2[1]);
  tw.AdvanceSeconds(6);
  EXPECT_FLOAT_EQ(shown(0), 0);
  EXPECT_FLOAT_EQ(shown(1), 1);
  tw.AdvanceSeconds(6);
  EXPECT_FLOAT_EQ(shown(2), 1);
  EXPECT_EQ(tw.store().GetInt(keys::Tutorial, 0), 0);  // not before the end
  tw.AdvanceSeconds(7);
  EXPECT_EQ(tw.store().GetInt(keys::Tutorial), 1);
  EXPECT_EQ(mainLoads, 1);
}

TEST_F(TutorialSceneTest, TheCaptainSpeaksJapaneseWhenThatIsTheStoredLanguage) {
  tw.store().SetInt(keys::LANG, 0);
  Start();
  tw.AdvanceSeconds(3 + kTap);
  // One tap completes the typing, so the whole text can be compared.
  TapMessage();
  EXPECT_EQ(m->m_NameText->text(), "アバン隊長");
  EXPECT_EQ(m->m_MesText->text(), TutorialManager::FirstMes[0][0]);
  EXPECT_EQ(TextOf("PotionName"), "ポーション");
}

// Large text and the outline chosen in the settings style the tutorial as they do "Main": the
// captain's words grow and are edged, and every text shown fits its box at 16:9, 4:3 and 20:9.
class TutorialLargeText : public TutorialSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(TutorialLargeText, TheStoredChoiceStylesTheLessonAndEachTextFits) {
  int plainSize = 0;
  {
    // The size to compare with comes from a separate world in which neither the large text nor the
    // outline is stored.
    testworld::TestWorld plain;
    content::RegisterScenes(plain.world().scenes());
    ASSERT_TRUE(plain.world().LoadSceneNow("Tutorial"));
    plainSize = plain.scene().Find("TutorialManager")->GetComponent<TutorialManager>()->m_MesText->fontSize;
  }
  tw.store().SetInt(keys::LANG, GetParam());
  tw.store().SetInt(keys::TextSize, 1);
  tw.store().SetInt(keys::Outline, 1);
  Start();
  tw.AdvanceSeconds(3 + kTap);
  TapMessage();
  const platform::Text& words = *m->m_MesText;
  // The expected size is the plain one times the large scale, rounded to the nearest whole number.
  EXPECT_EQ(words.fontSize, std::lround(static_cast<float>(plainSize) * content::HudTextStyle::kLargeScale));
  EXPECT_TRUE(words.outline.enabled);
  for (const platform::Vec2 pixels :
       {platform::Vec2(1920, 1080), platform::Vec2(1024, 768), platform::Vec2(2400, 1080)}) {
    SCOPED_TRACE(std::to_string(pixels.x) + " x " + std::to_string(pixels.y));
    platform::UiSystem& ui = platform::UiSystem::Of(tw.world());
    ui.SetScreenSize(pixels);
    tw.StepFrames(1);
    // A new screen size changes the canvas factor and the rectangles, so the layout has to be
    // applied before either is read.
    ui.ApplyLayouts();
    const float factor = tw.scene().Find("HUD")->GetComponent<platform::Canvas>()->scaleFactor();
    std::vector<platform::Text*> texts;
    tw.scene().Find("HUD")->GetComponentsInChildren(texts, false);
    for (platform::Text* text : texts) {
      SCOPED_TRACE(text->gameObject().name() + ": " + text->text());
      // Rectangles are in canvas units and the factor turns them into pixels, the unit the text is
      // laid out in: a box 100 wide at factor 0.5 is 50 pixels.
      const platform::Vec2 box = text->rectTransform().rect().size * factor;
      const platform::TextLayout& layout = text->LayoutFor(ui, box, factor);
      EXPECT_TRUE(layout.Fits(box)) << layout.extent().x << " x " << layout.extent().y << " in " << box.x
                                    << " x " << box.y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TutorialLargeText, ::testing::Values(boot::JP, boot::EN));

}  // namespace
