/*
 * Runs the hub's manager on simulated time and checks what the player meets after an entry: a
 * fade, a brief opening of the list windows, then either the long explanation with its camera tour
 * or just the hub's name, and last the offer of the attack explanation. The saved FirstGame and
 * AttackInfo flags choose the path, so a test writes them to the store before calling Enter, which
 * builds the scene and runs its first frame. From there At moves the clock forward, and the checks
 * read the state on either side of a change.
 */
#include "hub/MainManager.hpp"

#include <gtest/gtest.h>

#include "boot/SaveKeys.hpp"
#include "dungeon/HintBarMessage.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/HeroRig.hpp"

namespace {
using platform::Vec3;
using K = boot::TextPair;

// The scene puts Dore at the greeting spot; the manager moves Dore to the shop once the
// explanation ends, or straight away when the save says it was already seen.
constexpr Vec3 kGreeting{0, 0, -3.5f};
constexpr Vec3 kShop{0, 0, 1.5f};
// Seconds from the scene's start to the start of the explanation. The first test adds its times to
// this, so its 46.6 is 48.6 on the test clock.
constexpr float kExplanationStart = 2;

// The hero in the hub with the manager, its ten viewpoints, Dore, the HUD and the five list
// windows; the store is prepared by each test before the first step.
class HubEntry : public ::testing::Test {
 protected:
  // Flags a test needs must be in the store before this call, because the first frame runs in here
  // and the manager has already faded once by its end.
  void Enter(int lang) {
    tw.store().SetInt(boot::keys::LANG, lang);
    rig.Build(tw, [&](platform::Scene& s, player::MainPlayerController&) {
      platform::GameObject& bar = s.CreateObject("HintBar");
      auto& hint = bar.AddComponent<dungeon::HintBarMessage>();
      hint.m_Mes = &herotest::AddUi<platform::Text>(s, "HintMes", &bar);
      hud = &s.CreateObject("Hud").AddComponent<platform::CanvasGroup>();
      // The order matters: the helpers below take indices 0 to 4 as the list windows, and index 5
      // is the attack explanation, which they must leave out.
      for (const char* name : {"ItemWindow", "ToolWindow", "ItemShopWindow", "ChangeSkinWindow",
                               "MedalWindow", "AttackInfoWindow"}) {
        auto& t = s.CreateObject(name).AddComponent<platform::WindowToggle>();
        t.windowName = name;
        windows.push_back(&t);
      }
      m = &s.CreateObject("MainManager").AddComponent<hub::MainManager>();
      m->m_LoadTra = &s.CreateObject("LoadTra").transform();
      m->m_FadeOutImg = [this](platform::GameObject&) { ++fades; };
      m->m_MainCanvas = hud;
      m->m_HintBar = &hint;
      dore = &s.CreateObject("Dore");
      dore->transform().SetPosition(kGreeting);
      m->m_Dore = dore;
      m->m_DorePos = &s.CreateObject("DorePos").transform();
      m->m_DorePos->SetPosition(kShop);
      m->m_BlackFade = &herotest::AddUi<platform::Image>(s, "Black").gameObject();
      m->m_BlackFade->GetComponent<platform::Image>()->color = platform::Color(0, 0, 0, 0);
      m->m_BlackFade->SetActive(false);
      m->m_MesWindow = &s.CreateObject("MesWindow");
      m->m_NameText = &herotest::AddUi<platform::Text>(s, "Name", m->m_MesWindow);
      m->m_MesText = &herotest::AddUi<platform::Text>(s, "Mes", m->m_MesWindow);
      m->m_MesWindow->SetActive(false);
      for (int i = 0; i < hub::MainManager::kViewpoints; ++i)
        m->m_1stCams.push_back(&s.CreateObject("Cam" + std::to_string(i)));
      m->m_MegamiDore = K{"ヴィーネ", "Dore"};
      // In English only messages 0 and 13 can be told by their text; those between all read "en",
      // so m_MesCnt has to identify them.
      for (size_t i = 0; i < m->m_MesStr.size(); ++i)
        m->m_MesStr[i] = K{i == 0 ? "転生後" : "ja", i == 0 ? "first" : i == 13 ? "last" : "en"};
    });
    tw.StepFrames(1);
  }

  int ActiveCams() const {
    int n = 0;
    for (platform::GameObject* cam : m->m_1stCams) n += cam->activeSelf() ? 1 : 0;
    return n;
  }
  // The lowest viewpoint still on, or -1 when all are off. The tour begins with all ten on, so a
  // result of 1 means that camera 0 has been switched off.
  int FirstActiveCam() const {
    for (size_t i = 0; i < m->m_1stCams.size(); ++i)
      if (m->m_1stCams[i]->activeSelf()) return static_cast<int>(i);
    return -1;
  }
  bool ListWindowsOpen() const {
    for (size_t i = 0; i < 5; ++i)
      if (!windows[i]->isOn()) return false;
    return true;
  }
  bool AnyListWindowOpen() const {
    for (size_t i = 0; i < 5; ++i)
      if (windows[i]->isOn()) return true;
    return false;
  }
  // Advances to `t` seconds after the scene's start.
  void At(float t) {
    // Only the difference is simulated, so calls must use rising times: At(2.9f) and then At(3.1f)
    // advances 0.2 seconds. The frame run by Enter is not counted, so a check needs some margin
    // around the moment of a change.
    tw.AdvanceSeconds(t - elapsed);
    elapsed = t;
  }
  // The default of -1 tells a flag that was not stored from one stored as 0.
  int Stored(std::string_view key) { return tw.store().GetInt(key, -1); }

  testworld::TestWorld tw;
  herotest::HeroRig rig;
  hub::MainManager* m = nullptr;
  platform::CanvasGroup* hud = nullptr;
  platform::GameObject* dore = nullptr;
  std::vector<platform::WindowToggle*> windows;
  int fades = 0;
  float elapsed = 0;
};

TEST_F(HubEntry, TheFirstEntryPlaysDoresExplanationOnceWithItsCameraTour) {
  Enter(1);
  EXPECT_EQ(fades, 1);
  EXPECT_EQ(ActiveCams(), 10);
  EXPECT_EQ(dore->transform().position(), kGreeting);
  At(kExplanationStart - 0.1f);
  EXPECT_FALSE(m->m_MesWindow->activeSelf());
  EXPECT_EQ(hud->alpha, 1);
  At(kExplanationStart + 0.1f);
  EXPECT_TRUE(m->m_MesWindow->activeSelf());
  EXPECT_EQ(hud->alpha, 0) << "the HUD is hidden and takes no taps";
  EXPECT_EQ(m->m_NameText->text(), "Dore");
  EXPECT_EQ(m->m_MesText->text(), "first") << "English shows a message whole";
  struct Moment {
    float at;
    int message;
    int camera;
  };
  // One viewpoint can serve several messages: 1 and 4 both show camera 0, while message 5 at 16.1
  // seconds already finds camera 1 as the lowest one on.
  for (const Moment& c : {Moment{3.1f, 1, 0}, Moment{12.6f, 4, 0}, Moment{16.1f, 5, 1}, Moment{29.1f, 9, 5},
                          Moment{44.1f, 13, 9}}) {
    At(kExplanationStart + c.at);
    EXPECT_EQ(m->m_MesCnt, c.message) << c.at;
    EXPECT_EQ(FirstActiveCam(), c.camera) << c.at;
    EXPECT_EQ(m->m_MesText->text(), c.message == 13 ? "last" : "en") << c.at;
  }
  At(kExplanationStart + 46.4f);
  EXPECT_EQ(dore->transform().position(), kGreeting);
  // FirstGame is still missing just before the end, so a player who quits here sees the
  // explanation again.
  EXPECT_EQ(Stored(boot::keys::FirstGame), -1);
  At(kExplanationStart + 46.6f);
  EXPECT_EQ(dore->transform().position(), kShop);
  EXPECT_EQ(ActiveCams(), 0) << "the hero's own camera is back";
  EXPECT_FALSE(m->m_MesWindow->activeSelf());
  EXPECT_EQ(hud->alpha, 1);
  EXPECT_TRUE(m->m_BlackFade->activeSelf());
  At(kExplanationStart + 48.1f);
  EXPECT_FALSE(m->m_BlackFade->activeSelf());
  EXPECT_EQ(Stored(boot::keys::FirstGame), 1);
  EXPECT_EQ(rig.pc->m_StageNameText->text(), "Zidodo");
  // The two flags are saved apart: FirstGame is there by 48.1 seconds, AttackInfo only within the
  // second that follows.
  EXPECT_EQ(Stored(boot::keys::AttackInfo), -1);
  At(kExplanationStart + 49.1f);
  EXPECT_EQ(Stored(boot::keys::AttackInfo), 1);
  EXPECT_FALSE(windows[5]->isOn()) << "the attack explanation is Japanese only";
  At(kExplanationStart + 60);
  EXPECT_EQ(m->m_MesCnt, 13) << "never past the last message";
}

TEST_F(HubEntry, JapaneseTypesEachMessageACharacterAtATime) {
  Enter(0);
  // The three characters of this message take three bytes each in UTF-8, so typing byte by byte
  // would show a broken character at this point.
  At(kExplanationStart + 0.08f);
  EXPECT_EQ(m->m_MesText->text(), "転") << "whole UTF-8 characters";
  At(kExplanationStart + 1);
  EXPECT_EQ(m->m_MesText->text(), "転生後");
  EXPECT_EQ(m->m_NameText->text(), "ヴィーネ");
}

TEST_F(HubEntry, ALaterEntryShowsOnlyTheHubsName) {
  tw.store().SetInt(boot::keys::FirstGame, 1);
  Enter(1);
  EXPECT_EQ(dore->transform().position(), kShop);
  EXPECT_EQ(ActiveCams(), 0);
  At(2.9f);
  EXPECT_EQ(rig.pc->m_StageNameText->text(), "");
  At(3.1f);
  EXPECT_EQ(rig.pc->m_StageNameText->text(), "Zidodo");
  At(50);
  EXPECT_FALSE(m->m_MesWindow->activeSelf()) << "no explanation";
  EXPECT_EQ(hud->alpha, 1);
}

class AttackInfo : public HubEntry, public ::testing::WithParamInterface<int> {};

// Offered once per save: in Japanese shown, in English only remembered.
TEST_P(AttackInfo, IsOfferedOnceAndShownOnlyInJapanese) {
  const int lang = GetParam();
  tw.store().SetInt(boot::keys::FirstGame, 1);
  Enter(lang);
  // Without the explanation the offer comes about four seconds in, roughly one second after the
  // hub's name.
  At(3.9f);
  EXPECT_EQ(Stored(boot::keys::AttackInfo), -1);
  At(4.1f);
  EXPECT_EQ(Stored(boot::keys::AttackInfo), 1);
  EXPECT_EQ(windows[5]->isOn(), lang == 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, AttackInfo, ::testing::Values(0, 1));

TEST_F(HubEntry, AStoredAttackInfoOffersNothing) {
  tw.store().SetInt(boot::keys::FirstGame, 1);
  tw.store().SetInt(boot::keys::AttackInfo, 1);
  Enter(0);
  At(6);
  EXPECT_FALSE(windows[5]->isOn());
}

// Quitting in the middle stores nothing, so the next start plays the explanation from its start.
TEST_F(HubEntry, LeavingDuringTheExplanationReplaysItNextTime) {
  Enter(1);
  At(20);
  EXPECT_EQ(Stored(boot::keys::FirstGame), -1);
  EXPECT_EQ(hud->alpha, 0);
}

// Open just long enough for their lists to be laid out, so that they catch no early tap.
TEST_F(HubEntry, TheListWindowsOpenBrieflyOnEveryEntry) {
  Enter(1);
  EXPECT_FALSE(AnyListWindowOpen());
  At(0.12f);
  EXPECT_TRUE(ListWindowsOpen());
  At(0.3f);
  EXPECT_FALSE(AnyListWindowOpen());
}

// Regression: the wardrobe's showcase opens its window at start, and the preparation closed it.
TEST_F(HubEntry, AWindowOpenedBeforeThePreparationStaysOpen) {
  Enter(1);
  // Shown after the first frame but before the manager opens the list windows, so it must keep its
  // state. Window 2 was not open beforehand and shows that the closing did run.
  windows[3]->Show();
  At(0.3f);
  EXPECT_TRUE(windows[3]->isOn());
  EXPECT_FALSE(windows[2]->isOn());
}

struct StoredFirstGame {
  int value;
  bool explains;
};

class FirstGameOutOfRange : public HubEntry, public ::testing::WithParamInterface<StoredFirstGame> {};

// The flag is clamped to 0 or 1: 7 reads as 1 and skips the explanation, -3 reads as 0 and plays
// it. The values 1 and 0 are the plain cases to compare with.
TEST_P(FirstGameOutOfRange, IsReadAsTheNearestFlag) {
  tw.store().SetInt(boot::keys::FirstGame, GetParam().value);
  Enter(1);
  At(kExplanationStart + 0.5f);
  EXPECT_EQ(m->m_MesWindow->activeSelf(), GetParam().explains);
}

INSTANTIATE_TEST_SUITE_P(Values, FirstGameOutOfRange,
                         ::testing::Values(StoredFirstGame{7, false}, StoredFirstGame{-3, true},
                                           StoredFirstGame{1, false}, StoredFirstGame{0, true}));

}  // namespace
