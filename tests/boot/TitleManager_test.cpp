/*
 * Drives the title screen through a small scene and checks what it shows, stores and asks of the
 * back-end. Each test prepares the store, the device and the scripted answers first and then calls
 * StartTitle, because the language choice and the sign-in already begin there. Answers arrive as
 * frames are stepped, so a test can look at the state between a request and its reply. Starting
 * the game, signing in and collecting compensation can each outlast a button press, and many tests
 * check what happens when another press or a scene change falls in between.
 */
#include "boot/TitleManager.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "boot/SaveKeys.hpp"
#include "platform/services/BackendClient.hpp"
#include "platform/services/Device.hpp"
#include "platform/services/MainLoopQueue.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "support/ScriptedBackend.hpp"
#include "support/TestDevice.hpp"
#include "support/TestWorld.hpp"

namespace {
using boot::TitleManager;
using platform::GameObject;
using platform::Scene;
using platform::Text;
namespace keys = boot::keys;
using Login = platform::BackendClient::LoginResult;

// A title scene as small as TitleManager allows: its labels, windows, anchor and templates.
class TitleTest : public ::testing::Test {
 protected:
  TitleTest() {
    // Both belong to the test world and outlive a title scene, so what they recorded or were told
    // remains when a test starts the title again.
    device = &tw.device();
    backend = &tw.backend();
  }

  static Text* Label(Scene& scene, const char* name, GameObject* parent = nullptr) {
    return &scene.CreateObject(name, parent).AddComponent<Text>();
  }
  static platform::WindowToggle* Window(Scene& scene, const char* name) {
    auto& toggle = scene.CreateObject(name).AddComponent<platform::WindowToggle>();
    toggle.windowName = name;
    return &toggle;
  }

  // Builds the scene "Title" with these editor switches and wakes it.
  void StartTitle(bool logDispOn = false, bool skipTutorial = false) {
    // The next scenes are registered empty, since the tests look at which one was loaded and not
    // at its content.
    if (nextScenesExist) {
      tw.world().scenes().Register("Tutorial", [](Scene&) {});
      tw.world().scenes().Register("Main", [](Scene&) {});
    }
    // The switches are captured by value and the fixture by pointer, so the builder can refresh
    // the pointers to the new scene's objects. A second StartTitle replaces them, and pointers
    // from the earlier title must not be kept.
    tw.LoadScene("Title", [=, this](Scene& scene) {
      anchor = &scene.CreateObject("LoadTra");
      loading = Window(scene, "LoadingPanel");
      Text* loadingText = Label(scene, "LoadingText", &loading->gameObject());
      alert = Window(scene, "AlertPanel");
      Text* alertTitle = Label(scene, "AlertTitle", &alert->gameObject());
      Text* alertMes = Label(scene, "AlertMes", &alert->gameObject());
      auto& t = scene.CreateObject("TitleManager").AddComponent<TitleManager>();
      t.m_GameTitleText = Label(scene, "Title");
      t.m_GameSubTitleText = Label(scene, "SubTitle");
      t.m_GameStartText = Label(scene, "Start");
      t.m_ConfTitleText = Label(scene, "Conf");
      t.m_InfoText = Label(scene, "Info");
      t.m_MailText = Label(scene, "Mail");
      t.m_HosyouText = Label(scene, "Hosyou");
      t.m_FadeOutImg = [this](GameObject& root) {
        root.SetName("FadeOut");
        ++fadeOuts;
      };
      t.m_FadeInImg = [this](GameObject& root) {
        root.SetName("FadeIn");
        ++fadeIns;
      };
      // The panel needs a Text on a child object, because the tests read the notice from the
      // panel's first child.
      t.m_OfflinePanel = [](GameObject& root) {
        root.SetName("OfflinePanel");
        root.scene().CreateObject("OfflineText", &root).AddComponent<Text>();
      };
      t.m_LoadTra = anchor;
      t.m_LoadingPanel = loading;
      t.m_LoadingText = loadingText;
      t.m_AlertPanel = alert;
      t.m_AlertTitleText = alertTitle;
      t.m_AlertMesText = alertMes;
      t.m_ATTPanel = Window(scene, "ATTWindow");
      t.m_LogDispOn = logDispOn;
      t.m_SkipTutorial = skipTutorial;
      title = &t;
    });
  }

  // Searches the current scene, so the label must exist there; after the title has been replaced
  // its labels can no longer be read.
  std::string TextOf(const char* name) { return tw.scene().Find(name)->GetComponent<Text>()->text(); }
  // Returns null while no notice is shown, which several tests use as proof that the sign-in has
  // not failed.
  GameObject* OfflinePanel() { return anchor->FindChild("OfflinePanel"); }
  std::string CustomId() { return tw.store().GetString(keys::CUSTOM_ID_SAVE_KEY); }

  testworld::TestWorld tw;
  testworld::TestDevice* device = nullptr;
  testworld::ScriptedBackend* backend = nullptr;
  TitleManager* title = nullptr;
  GameObject* anchor = nullptr;
  platform::WindowToggle* loading = nullptr;
  platform::WindowToggle* alert = nullptr;
  int fadeOuts = 0;
  int fadeIns = 0;
  // Set to false before StartTitle to make the load after a tap fail.
  bool nextScenesExist = true;
};

// --- Language and start ---------------------------------------------------------------------

TEST_F(TitleTest, FirstStartTakesTheLanguageFromTheDevice) {
  struct Case {
    const char* systemLanguage;
    int lang;
    const char* title;
    const char* prompt;
  };
  // Only "ja" leads to Japanese. Another language, or an empty answer from the device, leads to
  // English.
  const Case cases[] = {
      {"ja", 0, "ヴァルドルーン", "タップしてゲーム開始"},
      {"en", 1, "Valdrune", "Tap to Start"},
      {"de", 1, "Valdrune", "Tap to Start"},
      {"", 1, "Valdrune", "Tap to Start"},
  };
  for (const Case& c : cases) {
    tw.store().SetInt(keys::LANG, boot::defaults::LANG_UNSET);  // as a fresh install reads it
    device->language = c.systemLanguage;
    StartTitle();
    EXPECT_EQ(tw.store().GetInt(keys::LANG, -1), c.lang) << c.systemLanguage;
    EXPECT_EQ(TextOf("Title"), c.title);
    EXPECT_EQ(TextOf("Start"), c.prompt);
  }
}

TEST_F(TitleTest, ShowsEveryLabelInTheStoredLanguage) {
  struct Case {
    int lang;
    std::vector<std::pair<const char*, const char*>> labels;
  };
  const Case cases[] = {
      {0,
       {{"Title", "ヴァルドルーン"},
        {"SubTitle", "-オルヴェッサ-"},
        {"Conf", "設定"},
        {"Info", "お知らせ"},
        {"Mail", "お問い合わせ"},
        {"Hosyou", "データ補償"}}},
      {1,
       {{"Title", "Valdrune"},
        {"SubTitle", "Orvessa"},
        {"Conf", "Config"},
        {"Info", "Infomation"},
        {"Mail", "Contact Us"},
        {"Hosyou", "data compensation"}}},
  };
  for (const Case& c : cases) {
    tw.store().SetInt(keys::LANG, c.lang);
    StartTitle();
    for (const auto& [name, text] : c.labels) EXPECT_EQ(TextOf(name), text) << name;
  }
}

TEST_F(TitleTest, AStoredLanguageIsNeverOverwrittenByTheDevice) {
  // Each stored language is paired with a device set to the other one, so an overwrite would show
  // in both rounds.
  for (const auto& [stored, system] : {std::pair{0, "en"}, std::pair{1, "ja"}}) {
    tw.store().SetInt(keys::LANG, stored);
    device->language = system;
    StartTitle();
    EXPECT_EQ(tw.store().GetInt(keys::LANG), stored);
  }
}

TEST_F(TitleTest, LanguageButtonTogglesAndWritesOnEachPress) {
  device->language = "ja";
  StartTitle();
  title->BTN_LanguageChange();
  EXPECT_EQ(tw.store().GetInt(keys::LANG), 1);
  EXPECT_EQ(TextOf("Title"), "Valdrune");
  tw.store().SetInt(keys::LANG, 7);  // proves the second press writes again
  title->BTN_LanguageChange();
  EXPECT_EQ(tw.store().GetInt(keys::LANG), 0);
  EXPECT_EQ(TextOf("Title"), "ヴァルドルーン");
}

TEST_F(TitleTest, OpensWithTheFadeOutPanelAtTheAnchorAndSetsTheLogSwitch) {
  for (const bool on : {false, true}) {
    // The device keeps its record across titles, so it is emptied to see just the switch set by
    // this start.
    device->logSwitches.clear();
    fadeOuts = 0;
    StartTitle(on);
    EXPECT_EQ(fadeOuts, 1);
    EXPECT_NE(anchor->FindChild("FadeOut"), nullptr);
    EXPECT_EQ(device->logSwitches, std::vector<bool>{on});
  }
}

TEST_F(TitleTest, FirstTapWritesTheGrantsAndLoadsTheTutorialOneSecondLater) {
  StartTitle();
  title->PUB_GameStart();
  EXPECT_EQ(fadeIns, 1);
  EXPECT_NE(anchor->FindChild("FadeIn"), nullptr);
  // The two steps fall on either side of the one-second delay: 0.96 is just before it and 0.96 +
  // 0.06 = 1.02 just after. The missing gold key at 0.96 shows that the grants are written with
  // the load and not with the tap.
  tw.AdvanceSeconds(0.96f);
  EXPECT_EQ(tw.scene().name(), "Title");
  EXPECT_FALSE(tw.store().HasKey(keys::GOLD));
  tw.AdvanceSeconds(0.06f);
  EXPECT_EQ(tw.scene().name(), "Tutorial");
  EXPECT_EQ(tw.store().GetInt(keys::GOLD), 200);
  for (const auto& key :
       {keys::SwordSkin(0, 0), keys::ShiledSkin(0, 0), keys::SPSkin(1, 0), keys::SPSkin(3, 0)})
    EXPECT_EQ(tw.store().GetInt(key), 1) << key;
  EXPECT_EQ(keys::SPSkin(1, 0), "SP10");
}

TEST_F(TitleTest, StartingAgainBeforeTheTutorialEndsResetsTheGrants) {
  tw.store().SetInt(keys::GOLD, 35);
  StartTitle();
  title->PUB_GameStart();
  tw.AdvanceSeconds(1.02f);
  EXPECT_EQ(tw.scene().name(), "Tutorial");
  // The grant replaces the gold and does not add to it: 35 becomes 200, not 235. This is why the
  // compensation tests refuse to collect before the tutorial.
  EXPECT_EQ(tw.store().GetInt(keys::GOLD), 200);
}

TEST_F(TitleTest, ChoosesTheNextSceneFromTheTutorialFlagAndTheSkipSwitch) {
  struct Case {
    int tutorialDone;
    bool skip;
    const char* scene;
    bool grants;
  };
  // The tutorial is chosen only when it is neither done nor skipped, and the grants go with that
  // choice alone.
  const Case cases[] = {
      {0, false, "Tutorial", true},
      {1, false, "Main", false},
      {0, true, "Main", false},
      {1, true, "Main", false},
  };
  for (const Case& c : cases) {
    tw.store().SetInt(keys::Tutorial, c.tutorialDone);
    // An amount that no grant produces, and skins set to 0, make it visible whether the grants
    // were written. They are set again for each case because the store keeps the previous result.
    tw.store().SetInt(keys::GOLD, 4321);
    for (const auto& key :
         {keys::SwordSkin(0, 0), keys::ShiledSkin(0, 0), keys::SPSkin(1, 0), keys::SPSkin(3, 0)})
      tw.store().SetInt(key, 0);
    StartTitle(false, c.skip);
    title->PUB_GameStart();
    tw.AdvanceSeconds(1.02f);
    EXPECT_EQ(tw.scene().name(), c.scene) << c.tutorialDone << c.skip;
    EXPECT_EQ(tw.store().GetInt(keys::GOLD), c.grants ? 200 : 4321) << c.tutorialDone << c.skip;
    EXPECT_EQ(tw.store().GetInt(keys::SPSkin(3, 0)), c.grants ? 1 : 0) << c.tutorialDone << c.skip;
  }
}

TEST_F(TitleTest, ASecondTapBeforeTheLoadDoesNothing) {
  StartTitle();
  title->PUB_GameStart();
  tw.AdvanceSeconds(0.5f);
  title->PUB_GameStart();
  EXPECT_EQ(fadeIns, 1);
  // 0.5 + 0.46 = 0.96 seconds after the first tap. The next step reaches 1.02 and must load; a
  // delay restarted by the second tap would last until 1.5.
  tw.AdvanceSeconds(0.46f);
  EXPECT_EQ(tw.scene().name(), "Title");  // the first tap's second, not a new one
  tw.AdvanceSeconds(0.06f);
  EXPECT_EQ(tw.scene().name(), "Tutorial");
}

TEST_F(TitleTest, AMissingNextSceneLogsAndLeavesTheTitleRunning) {
  nextScenesExist = false;
  StartTitle();
  title->PUB_GameStart();
  tw.AdvanceSeconds(1.1f);
  EXPECT_EQ(tw.scene().name(), "Title");
  EXPECT_TRUE(tw.log().Contains("\"Tutorial\" is not registered"));
  // The grants are written before the load is attempted, so they stay even though it failed.
  EXPECT_EQ(tw.store().GetInt(keys::GOLD), 200);
  // The fade is gone by the next frame, so one is stepped before looking for it.
  tw.StepFrames(1);
  EXPECT_EQ(anchor->FindChild("FadeIn"), nullptr)
      << "the closing fade is lifted, not left covering the title";
  title->PUB_GameStart();
  EXPECT_EQ(fadeIns, 2) << "and the title takes a tap again";
}

// --- Sign-in --------------------------------------------------------------------------------

TEST_F(TitleTest, OfflineStartShowsTheNoticeAndMakesNoBackEndCall) {
  for (const int lang : {0, 1}) {
    tw.store().SetInt(keys::LANG, lang);
    device->network = false;
    // The device is offline before the title starts, so no sign-in is sent and the loading window
    // never has to be closed.
    StartTitle();
    tw.StepFrames(2);
    ASSERT_NE(OfflinePanel(), nullptr);
    EXPECT_EQ(OfflinePanel()->child(0).GetComponent<Text>()->text(),
              lang == 0 ? "オフラインモードで実行" : "Play Off line Mode");
    EXPECT_TRUE(backend->loginRequests().empty());
    EXPECT_FALSE(loading->isOn());
  }
}

TEST_F(TitleTest, FirstSignInCreatesTheAccountAndStoresTheIdOnlyThen) {
  tw.store().SetInt(keys::LANG, 1);
  // The first member tells whether the back-end created a new account for the id, the second is
  // the public player id. With false the id already belonged to an account.
  backend->ScriptLogin(Login{true, "PLAYER-7"});
  StartTitle();
  // The request is sent while the title starts, but its answer waits for the next frame. The
  // checks before StepFrames therefore see the title while it is still signing in.
  ASSERT_EQ(backend->loginRequests().size(), 1u);
  const auto& request = backend->loginRequests()[0];
  EXPECT_TRUE(request.createAccount);
  ASSERT_EQ(request.customId.size(), 32u);
  EXPECT_EQ(request.customId.find_first_not_of(TitleManager::ID_CHARACTERS), std::string::npos);
  EXPECT_TRUE(loading->isOn());
  EXPECT_EQ(TextOf("LoadingText"), "Login");
  EXPECT_EQ(CustomId(), "");  // not before the back-end answers
  tw.StepFrames(1);
  EXPECT_EQ(CustomId(), request.customId);
  EXPECT_EQ(tw.store().GetString(keys::PLAYER_ID), "PLAYER-7");
  EXPECT_FALSE(loading->isOn());
  EXPECT_EQ(OfflinePanel(), nullptr);
}

TEST_F(TitleTest, AnIdThatIsTakenIsReplacedByAFreshOneUntilAnAccountIsCreated) {
  backend->ScriptLogin(Login{false, "SOMEONE-ELSE"});
  backend->ScriptLogin(Login{true, "ME"});
  StartTitle();
  tw.StepFrames(1);
  EXPECT_EQ(CustomId(), "");
  EXPECT_TRUE(loading->isOn());
  // The answer and the next attempt fall in the same frame: the taken id is dropped without being
  // stored, and a request with a new one is already waiting.
  ASSERT_EQ(backend->loginRequests().size(), 2u);
  // The pair holds copies, so both requests can be compared whatever the back-end adds to its
  // list.
  const auto& [first, second] = std::pair{backend->loginRequests()[0], backend->loginRequests()[1]};
  EXPECT_NE(first.customId, second.customId);
  EXPECT_TRUE(second.createAccount);
  tw.StepFrames(1);
  EXPECT_EQ(CustomId(), second.customId);
  EXPECT_EQ(tw.store().GetString(keys::PLAYER_ID), "ME");
  EXPECT_FALSE(loading->isOn());
}

TEST_F(TitleTest, ABackEndThatRefusesEveryFreshIdEndsOffline) {
  // Both this number of answers and the frames below must be at least mc_MaxCreateAttempts.
  // Otherwise the script or the time would run out before the title reaches its own limit.
  for (int i = 0; i < 20; ++i) backend->ScriptLogin(Login{false, "TAKEN"});
  StartTitle();
  tw.StepFrames(20);
  EXPECT_EQ(static_cast<int>(backend->loginRequests().size()), TitleManager::mc_MaxCreateAttempts);
  EXPECT_NE(OfflinePanel(), nullptr);
  EXPECT_FALSE(loading->isOn());
  EXPECT_EQ(CustomId(), "");
  EXPECT_TRUE(tw.log().Contains("fresh account ids taken"));
}

TEST_F(TitleTest, LaterStartsSignInWithTheStoredIdAndStoreNothing) {
  const std::string stored(32, 'k');
  tw.store().SetString(keys::CUSTOM_ID_SAVE_KEY, stored);
  // For a stored id, false is the normal answer, because the account exists already. It must not
  // be mistaken for a taken id, which would replace the player's account with a new one.
  backend->ScriptLogin(Login{false, "PUB"});
  StartTitle();
  ASSERT_EQ(backend->loginRequests().size(), 1u);
  EXPECT_EQ(backend->loginRequests()[0].customId, stored);
  EXPECT_FALSE(backend->loginRequests()[0].createAccount);
  tw.StepFrames(1);
  EXPECT_EQ(backend->loginRequests().size(), 1u);
  EXPECT_EQ(CustomId(), stored);
  EXPECT_FALSE(loading->isOn());
}

TEST_F(TitleTest, AFailedSignInShowsTheOfflinePanel) {
  tw.store().SetInt(keys::LANG, 0);
  // An empty result stands for a sign-in that failed, as opposed to one that found an existing
  // account.
  backend->ScriptLogin(std::nullopt);
  StartTitle();
  EXPECT_EQ(OfflinePanel(), nullptr);
  tw.StepFrames(1);
  ASSERT_NE(OfflinePanel(), nullptr);
  EXPECT_EQ(OfflinePanel()->child(0).GetComponent<Text>()->text(), "オフラインモードで実行");
  EXPECT_FALSE(loading->isOn());
  EXPECT_EQ(CustomId(), "");
}

TEST_F(TitleTest, ALateSignInKeepsTheAccountItCreatedAfterTheTitleIsGone) {
  backend->ScriptLogin(Login{true, "LATE"});
  StartTitle();
  const std::string sent = backend->loginRequests().at(0).customId;
  // The title's objects are gone when the answer arrives in the next frame, so its handling may
  // rely on the store but not on the labels or windows.
  tw.world().LoadSceneNow("Main");
  tw.StepFrames(1);
  EXPECT_EQ(CustomId(), sent) << "the server made the account: without its id it would be lost";
  EXPECT_EQ(tw.store().GetString(keys::PLAYER_ID), "LATE");
}

TEST_F(TitleTest, ALateSignInWithATakenFreshIdStoresNothingAndTriesNoMore) {
  backend->ScriptLogin(Login{false, "SOMEONE-ELSE"});
  StartTitle();
  tw.world().LoadSceneNow("Main");
  // Two frames leave time for a further attempt to appear. Without a title there must be none, and
  // the id that belongs to someone else must not be stored.
  tw.StepFrames(2);
  EXPECT_EQ(CustomId(), "");
  EXPECT_FALSE(tw.store().HasKey(keys::PLAYER_ID));
  EXPECT_EQ(backend->loginRequests().size(), 1u);
}

// --- Compensation ---------------------------------------------------------------------------

struct CompensationCase {
  const char* name;
  std::optional<std::string> hoten;  // empty: no "Hoten" on the server
  int gold;
  bool readSucceeds;
  bool removeSucceeds;
  int lang;
  const char* title;
  const char* message;
  int goldAfter;
  // False where the read alone settles the outcome: it failed, found nothing or zero, or gave an
  // amount that is not accepted. A removal that was requested may still fail, so this does not
  // mean that gold was credited.
  bool removalRequested;
};

class CompensationTest : public TitleTest, public ::testing::WithParamInterface<CompensationCase> {};

TEST_P(CompensationTest, CollectsOnlyAfterTheServerConfirmsTheRemoval) {
  const CompensationCase& c = GetParam();
  tw.store().SetInt(keys::LANG, c.lang);
  tw.store().SetInt(keys::GOLD, c.gold);
  // Compensation is refused before the tutorial is done, so the flag is needed to reach the
  // amounts under test.
  tw.store().SetInt(keys::Tutorial, 1);
  if (c.hoten) backend->serverData["Hoten"] = *c.hoten;
  // A second entry shows that the removal takes just the compensation and leaves other data alone.
  backend->serverData["Other"] = "kept";
  backend->ScriptLogin(Login{true, "P"});
  backend->ScriptUserData(c.readSucceeds);
  backend->ScriptRemove(c.removeSucceeds);
  StartTitle();
  tw.StepFrames(1);
  title->BTN_Hosyou();
  EXPECT_TRUE(loading->isOn());
  EXPECT_EQ(TextOf("LoadingText"), c.lang == 0 ? "確認中..." : "Confirmation...");
  // The first frame after the press answers the read and the second answers the removal. Cases
  // that need no removal are settled after the first; the same two steps serve both.
  tw.StepFrames(1);
  EXPECT_EQ(tw.store().GetInt(keys::GOLD), c.gold);  // nothing credited before the removal is confirmed
  tw.StepFrames(1);
  EXPECT_FALSE(loading->isOn());
  EXPECT_TRUE(alert->isOn());
  EXPECT_EQ(TextOf("AlertTitle"), c.title);
  EXPECT_EQ(TextOf("AlertMes"), c.message);
  EXPECT_EQ(tw.store().GetInt(keys::GOLD), c.goldAfter);
  EXPECT_EQ(backend->removeRequests().size(), c.removalRequested ? 1u : 0u);
  // The entry leaves the server only when its removal was both requested and confirmed. In the
  // other cases it must still be there, so that the player can try again.
  const bool collected = c.removalRequested && c.removeSucceeds;
  EXPECT_EQ(backend->serverData.count("Hoten"), c.hoten && !collected ? 1u : 0u);
  EXPECT_EQ(backend->serverData.count("Other"), 1u);
}

constexpr const char* kNoneEn = "There was no compensation\ninformation for the customer.";
constexpr const char* kNoneJa = "お客様への補償情報はありませんでした。";

// Gold stops at 99999999: 99999800 + 500 would be 100000300 and is stored as the limit. An amount
// above that limit, such as 100000000, is refused before the removal, and the same rule catches
// 2147483647, whose sum with 1 would overflow an int. Amounts are plain digits: "007" counts as 7,
// but a sign, a space, a fraction or trailing text is an error. A missing entry and "0" both mean
// that there is nothing to collect, while a failed read is an error.
INSTANTIATE_TEST_SUITE_P(
    TitleTest, CompensationTest,
    ::testing::Values(
        CompensationCase{"english", "500", 1200, true, true, 1, "Receipt completed",
                         "I received500compensations.", 1700, true},
        CompensationCase{"japanese", "500", 1200, true, true, 0, "受け取り完了",
                         "500GOLDの補償を受け取りました。", 1700, true},
        CompensationCase{"storedAtTheGoldLimit", "500", 99999800, true, true, 1, "Receipt completed",
                         "I received500compensations.", 99999999, true},
        CompensationCase{"largestAmount", "99999999", 0, true, true, 1, "Receipt completed",
                         "I received99999999compensations.", 99999999, true},
        CompensationCase{"largestAmountOnGold", "99999999", 99999999, true, true, 1, "Receipt completed",
                         "I received99999999compensations.", 99999999, true},
        CompensationCase{"pastTheLargestAmount", "100000000", 0, true, true, 1, "ERROR", "Failed to receive.",
                         0, false},
        CompensationCase{"leadingZeros", "007", 0, true, true, 1, "Receipt completed",
                         "I received7compensations.", 7, true},
        CompensationCase{"zero", "0", 50, true, true, 1, "Infomation", kNoneEn, 50, false},
        CompensationCase{"zeroJa", "0", 50, true, true, 0, "確認完了", kNoneJa, 50, false},
        CompensationCase{"missing", std::nullopt, 50, true, true, 1, "Infomation", kNoneEn, 50, false},
        CompensationCase{"readFailsIsAnError", "500", 50, false, true, 1, "ERROR", "Failed to receive.", 50,
                         false},
        CompensationCase{"readFailsJa", "500", 50, false, true, 0, "エラー", "受け取りに失敗しました。", 50,
                         false},
        CompensationCase{"removalFails", "500", 50, true, false, 1, "ERROR", "Failed to receive.", 50, true},
        CompensationCase{"removalFailsJa", "500", 50, true, false, 0, "エラー", "受け取りに失敗しました。",
                         50, true},
        CompensationCase{"notANumber", "abc", 50, true, true, 1, "ERROR", "Failed to receive.", 50, false},
        CompensationCase{"trailingText", "12x", 50, true, true, 1, "ERROR", "Failed to receive.", 50, false},
        CompensationCase{"empty", "", 50, true, true, 1, "ERROR", "Failed to receive.", 50, false},
        CompensationCase{"space", " 5", 50, true, true, 1, "ERROR", "Failed to receive.", 50, false},
        CompensationCase{"fraction", "1.5", 50, true, true, 1, "ERROR", "Failed to receive.", 50, false},
        CompensationCase{"plusSign", "+5", 50, true, true, 1, "ERROR", "Failed to receive.", 50, false},
        CompensationCase{"negative", "-5", 50, true, true, 1, "ERROR", "Failed to receive.", 50, false},
        CompensationCase{"sumOverflows", "2147483647", 1, true, true, 1, "ERROR", "Failed to receive.", 1,
                         false},
        CompensationCase{"hugeNumber", "99999999999999999999", 0, true, true, 1, "ERROR",
                         "Failed to receive.", 0, false}),
    [](const ::testing::TestParamInfo<CompensationCase>& p) { return std::string(p.param.name); });

TEST_F(TitleTest, CompensationWhileOfflineSaysTheReadFailedNotThatThereIsNone) {
  device->network = false;
  tw.store().SetInt(keys::LANG, 0);
  backend->ScriptUserData(false);  // a client that never signed in cannot read the data
  StartTitle();
  // The read is tried even without a sign-in, and its failure is what the player is told. One
  // frame is enough because no removal follows.
  title->BTN_Hosyou();
  tw.StepFrames(1);
  EXPECT_EQ(TextOf("AlertTitle"), "エラー");
  EXPECT_EQ(TextOf("AlertMes"), "受け取りに失敗しました。");
  EXPECT_TRUE(backend->loginRequests().empty());
}

// A title signed in, with "Hoten" = 500 on the server and the tutorial done.
class CollectionTest : public TitleTest {
 protected:
  // Leaves the title signed in, with 100 gold and answers scripted for one read and one removal.
  // Collecting the 500 therefore ends at 600, and a test that collects again must script further
  // answers first. The language is set to English here, so a test that wants another must change
  // it afterwards.
  void StartSignedIn(bool tutorialDone = true, bool skipTutorial = false) {
    tw.store().SetInt(keys::LANG, 1);
    tw.store().SetInt(keys::GOLD, 100);
    tw.store().SetInt(keys::Tutorial, tutorialDone ? 1 : 0);
    backend->serverData["Hoten"] = "500";
    backend->ScriptLogin(Login{true, "P"});
    backend->ScriptUserData(true);
    backend->ScriptRemove(true);
    StartTitle(false, skipTutorial);
    tw.StepFrames(1);
  }
};

TEST_F(CollectionTest, ASecondPressWhileCollectingIsRefused) {
  StartSignedIn();
  backend->ScriptUserData(true);
  backend->ScriptRemove(true);
  title->BTN_Hosyou();
  // Falls while the read is still waiting for its answer. Together with the press after the next
  // frame it covers both halves of a collection.
  title->BTN_Hosyou();
  tw.StepFrames(1);
  title->BTN_Hosyou();  // the read has answered, the removal not yet
  tw.StepFrames(2);
  EXPECT_EQ(backend->userDataRequests(), 1);
  EXPECT_EQ(backend->removeRequests().size(), 1u);
  // 100 + 500 credited once; a second collection running beside the first could have made it 1100.
  EXPECT_EQ(tw.store().GetInt(keys::GOLD), 600);
  title->BTN_Hosyou();  // after the message, the button works again
  tw.StepFrames(1);
  EXPECT_EQ(backend->userDataRequests(), 2);
  EXPECT_EQ(TextOf("AlertTitle"), "Infomation");
}

TEST_F(CollectionTest, ATapToStartWhileCollectingIsRefused) {
  StartSignedIn();
  title->BTN_Hosyou();
  // A collection and a start exclude each other. The tap is refused while the read is pending and
  // again while the removal is, and neither attempt creates a fade.
  title->PUB_GameStart();
  tw.StepFrames(1);
  title->PUB_GameStart();
  EXPECT_EQ(fadeIns, 0);
  tw.StepFrames(1);
  EXPECT_EQ(tw.store().GetInt(keys::GOLD), 600);
  title->PUB_GameStart();
  EXPECT_EQ(fadeIns, 1);
  title->BTN_Hosyou();  // and once starting, no collection begins
  EXPECT_EQ(backend->userDataRequests(), 1);
}

TEST_F(CollectionTest, TheGoldIsReadAgainWhenTheRemovalIsConfirmed) {
  StartSignedIn();
  title->BTN_Hosyou();
  tw.StepFrames(1);
  // The amount is added to the gold held when the removal is confirmed: 250 + 500 = 750. Adding it
  // to the gold seen at the press would give 600 and lose the change.
  tw.store().SetInt(keys::GOLD, 250);  // changed between the read and the server's answer
  tw.StepFrames(1);
  EXPECT_EQ(tw.store().GetInt(keys::GOLD), 750);
}

// "Hoten" on the server changing after the read was answered and before the removal reached it.
struct ChangeBeforeRemovalCase {
  const char* name;
  std::optional<std::string> hoten;  // empty: another client collected it first
  const char* title;
  const char* message;
  int goldAfter;
};

class ChangeBeforeRemovalTest : public CollectionTest,
                                public ::testing::WithParamInterface<ChangeBeforeRemovalCase> {};

TEST_P(ChangeBeforeRemovalTest, CreditsWhatTheRemovalTookNotWhatWasRead) {
  const ChangeBeforeRemovalCase& c = GetParam();
  // Gold starts at 100, so goldAfter in the cases is 100 plus what the removal took.
  StartSignedIn();
  title->BTN_Hosyou();  // the read answers "500" as the server has it now
  // The server changes after the read has fixed its answer and before a frame delivers it. The
  // removal then reports what it really took, and that decides both the message and the credit.
  if (c.hoten)
    backend->serverData["Hoten"] = *c.hoten;
  else
    backend->serverData.erase("Hoten");
  tw.StepFrames(2);
  EXPECT_EQ(TextOf("AlertTitle"), c.title);
  EXPECT_EQ(TextOf("AlertMes"), c.message);
  EXPECT_EQ(tw.store().GetInt(keys::GOLD), c.goldAfter);
  EXPECT_EQ(backend->serverData.count("Hoten"), 0u);

  backend->ScriptUserData(true);  // a second collection finds nothing and credits nothing
  title->BTN_Hosyou();
  tw.StepFrames(2);
  EXPECT_EQ(TextOf("AlertMes"), kNoneEn);
  EXPECT_EQ(tw.store().GetInt(keys::GOLD), c.goldAfter);
  // The second read found no entry, so no further removal was sent and the count stays at the one
  // from the first collection.
  EXPECT_EQ(backend->removeRequests().size(), 1u);
}

// A grant raised to 800 gives 100 + 800 = 900, not the 600 that the earlier read of "500" would
// give. 100 + 99999999 passes the limit and is held at 99999999. If the entry is gone or zero
// there is nothing to credit, and if it is unreadable the player sees an error, though the removal
// has already taken it from the server.
INSTANTIATE_TEST_SUITE_P(
    CollectionTest, ChangeBeforeRemovalTest,
    ::testing::Values(
        ChangeBeforeRemovalCase{"anOperatorGrantedMore", "800", "Receipt completed",
                                "I received800compensations.", 900},
        ChangeBeforeRemovalCase{"grownToTheLimit", "99999999", "Receipt completed",
                                "I received99999999compensations.", 99999999},
        ChangeBeforeRemovalCase{"anotherClientCollectedItFirst", std::nullopt, "Infomation", kNoneEn, 100},
        ChangeBeforeRemovalCase{"replacedByZero", "0", "Infomation", kNoneEn, 100},
        ChangeBeforeRemovalCase{"replacedByGarbage", "12x", "ERROR", "Failed to receive.", 100}),
    [](const ::testing::TestParamInfo<ChangeBeforeRemovalCase>& p) { return std::string(p.param.name); });

TEST_F(CollectionTest, AGarbageAmountTakenByTheRemovalIsLoggedForTheOperators) {
  StartSignedIn();
  title->BTN_Hosyou();
  // The read still answers "500", so the removal goes ahead and takes the "-3", which is then gone
  // from the server. The log line is what remains of it.
  backend->serverData["Hoten"] = "-3";
  tw.StepFrames(2);
  EXPECT_TRUE(tw.log().Contains("\"Hoten\" = \"-3\""))
      << "without the value the operators cannot grant it again";
  EXPECT_EQ(tw.store().GetInt(keys::GOLD), 100);
}

TEST_F(CollectionTest, ARemovalConfirmedAfterTheTitleIsGoneIsStillCredited) {
  StartSignedIn();
  title->BTN_Hosyou();
  // This frame answers the read and sends the removal, so the scene is replaced while the removal
  // is still open. Its confirmation erases the server's copy, and the gold would be lost if the
  // credit depended on the title.
  tw.StepFrames(1);
  tw.world().LoadSceneNow("Main");
  tw.StepFrames(1);
  EXPECT_EQ(backend->serverData.count("Hoten"), 0u);
  EXPECT_EQ(tw.store().GetInt(keys::GOLD), 600);
}

TEST_F(CollectionTest, BeforeTheTutorialTheCompensationStaysOnTheServer) {
  for (const int lang : {0, 1}) {
    // The start grants set the gold to 200, so compensation collected before them would be wiped
    // out by the tutorial. It is therefore left on the server.
    StartSignedIn(false);
    tw.store().SetInt(keys::LANG, lang);
    // The title started in English, so its texts must be refreshed after the language is changed
    // in the store.
    title->PUB_TextLocalize();
    title->BTN_Hosyou();
    tw.StepFrames(2);
    EXPECT_TRUE(alert->isOn());
    EXPECT_FALSE(loading->isOn());
    EXPECT_EQ(TextOf("AlertMes"), lang == 0 ? "補償はチュートリアルの\n後で受け取ってください。"
                                            : "Please collect your compensation\nafter the tutorial.");
    EXPECT_TRUE(backend->removeRequests().empty());
    EXPECT_EQ(backend->serverData.at("Hoten"), "500");
    EXPECT_EQ(tw.store().GetInt(keys::GOLD), 100);
  }
}

TEST_F(CollectionTest, SkippingTheTutorialMakesNoGrantsSoTheCompensationIsCollected) {
  // The tutorial is not done, but the skip switch leads straight to "Main" without grants. Nothing
  // will reset the gold, so there is no reason to hold the compensation back.
  StartSignedIn(false, true);
  title->BTN_Hosyou();
  tw.StepFrames(2);
  EXPECT_EQ(tw.store().GetInt(keys::GOLD), 600);
}

// --- Contact mail ---------------------------------------------------------------------------

constexpr const char* kMailHead =
    "mailto:support@valdrune.example?subject="
    "%E3%80%8C%E3%83%B4%E3%82%A1%E3%83%AB%E3%83%89%E3%83%AB%E3%83%BC%E3%83%B3%E3%80%8D"
    "%E3%81%AB%E9%96%A2%E3%81%99%E3%82%8B%E3%81%8A%E5%95%8F%E3%81%84%E5%90%88%E3%82%8F%E3%81%9B"
    "&body=Ver%3A1.2.3%0AID%3A";

TEST_F(TitleTest, ContactMailBeforeAnySignInHasAnEmptyId) {
  // Without a network no sign-in happens and no player id is stored, so the mail body ends right
  // after the ID label.
  device->network = false;
  StartTitle();
  title->BTN_sendMail();
  ASSERT_EQ(device->openedUris.size(), 1u);
  EXPECT_EQ(device->openedUris[0], kMailHead);
}

TEST_F(TitleTest, ContactMailCarriesThePublicPlayerIdNeverTheCredential) {
  // Letters, digits, "-" and "_" need no percent-encoding in a URI, so the id must appear in the
  // mail exactly as the back-end gave it.
  backend->ScriptLogin(Login{true, "Pub-Id_42"});
  StartTitle();
  tw.StepFrames(1);
  title->BTN_sendMail();
  ASSERT_EQ(device->openedUris.size(), 1u);
  EXPECT_EQ(device->openedUris[0], std::string(kMailHead) + "Pub-Id_42");
  // Relies on the sign-in above having stored an id. Searching for an empty string would succeed
  // at position 0 and fail this check.
  EXPECT_EQ(device->openedUris[0].find(CustomId()), std::string::npos);
}

}  // namespace
