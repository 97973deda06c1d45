// "Main" in the forest: the medal a monster drops is announced, the hint signs are read through
// the examine action, and every monster name comes from the medal window's one table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boot/SaveKeys.hpp"
#include "content/areas/StartArea.hpp"
#include "content/scenes/MainScene.hpp"
#include "dungeon/HintWindowController.hpp"
#include "enemies/EnemyManager.hpp"
#include "enemies/MainEnemyController.hpp"
#include "hub/MainMedalWindow.hpp"
#include "platform/render/CameraBrain.hpp"
#include "platform/render/VirtualCamera.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/MainPlayerController.hpp"
#include "support/TestWorld.hpp"

namespace {
namespace keys = boot::keys;
using enemies::MainEnemyController;
using hub::MainMedalWindow;
using platform::Vec3;

// Loads the forest in English, so expected texts are taken from the EN column or from m_MesEN. The
// helpers look objects up by name or tag at each call, and the tests drive monsters, signs and
// windows through them.
class ForestMedalsAndSigns : public ::testing::Test {
 protected:
  void SetUp() override {
    // The language is stored before the scene is loaded, so that texts and names filled in during
    // the build are already English.
    tw.store().SetInt(keys::LANG, boot::EN);
    tw.world().AddService<content::StartArea>(content::StartArea{content::StartArea::Id::kForest});
    tw.LoadScene("Main", content::BuildMain);
    pc = tw.scene().FindWithTag("Player")->GetComponent<player::MainPlayerController>();
    tw.AdvanceSeconds(0.5f);
  }
  template <class T>
  T& Get(const std::string& name) {
    platform::GameObject* o = tw.scene().Find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o->GetComponent<T>();
  }
  bool On(const std::string& window) { return Get<platform::WindowToggle>(window).isOn(); }
  const std::string& Shown(const std::string& text) { return Get<platform::Text>(text).text(); }
  // Skips empty handles and monsters still waiting inactive. If nobody is out, the test is marked
  // as failed and some other monster is returned, only because a reference needs something to
  // refer to.
  MainEnemyController& FirstMonsterOut() {
    for (auto& m : Get<enemies::EnemyManager>("EnemyGroup0").m_Monsters)
      if (m.Get() && m.Get()->activeSelf()) return *m.Get()->GetComponent<MainEnemyController>();
    ADD_FAILURE() << "no monster out in the first group";
    return *tw.scene().FindComponent<MainEnemyController>();
  }
  // Hammer blows until it falls, then the end of its death animation, where the medal is drawn.
  static void Kill(MainEnemyController& monster) {
    while (!monster.m_DeathFlag) monster.PUB_DamegeHit(1000, MainEnemyController::kHammerHit);
    // Calling the end of the animation directly spends no game time, which is what lets a test run
    // through thousands of deaths.
    monster.ANM_DieEnd();
  }
  // The signs are found by their tag. A tagged object without the controller comes back as a null
  // entry, which the test of the texts checks for before reading one.
  std::vector<dungeon::HintWindowController*> Signs() {
    std::vector<platform::GameObject*> found;
    tw.scene().FindAllWithTag("WindowEvent", found);
    std::vector<dungeon::HintWindowController*> signs;
    for (platform::GameObject* o : found) signs.push_back(o->GetComponent<dungeon::HintWindowController>());
    return signs;
  }
  platform::VirtualCamera* LiveCamera() {
    return Get<platform::CameraBrain>("DangeonCamera").ActiveVirtualCamera();
  }

  testworld::TestWorld tw;
  player::MainPlayerController* pc = nullptr;
};

TEST_F(ForestMedalsAndSigns, TheTargetPanelAndTheMonstersAreNamedFromTheMedalWindowsTable) {
  // Compares addresses, not names: a copy of the table with the same words would fail, because it
  // could later drift from the medal window's.
  EXPECT_EQ(pc->m_MonsterName.data(), MainMedalWindow::m_MonsterName.data());
  const MainEnemyController& monster = FirstMonsterOut();
  EXPECT_EQ(monster.gameObject().name(),
            MainMedalWindow::m_MonsterName[static_cast<size_t>(monster.m_MonsterType)][boot::EN]);
}

TEST_F(ForestMedalsAndSigns, AMedalDrawnAtAKillIsStoredAndOpensTheNewMedalWindow) {
  MainEnemyController& monster = FirstMonsterOut();
  const int kind = monster.m_MonsterType;
  const std::string key = keys::Medal(kind);
  // A fixed seed makes the draws repeatable, so the medal falls at the same death on each run as
  // long as the same random numbers are used up.
  tw.world().random().Seed(120);
  ASSERT_FALSE(On("GetNewMedalWindow"));
  int deaths = 0;
  // Ends at the first stored medal, or after 2400 deaths, when the ASSERT below reports how many
  // were tried.
  while (tw.store().GetInt(key, 0) == 0 && deaths < 2400) {
    ASSERT_FALSE(On("GetNewMedalWindow")) << "opened without a medal, death " << deaths;
    // Kill strikes no blow while m_DeathFlag is set, so each round depends on the reactivated
    // monster being alive again.
    monster.gameObject().SetActive(true);
    Kill(monster);
    ++deaths;
  }
  ASSERT_EQ(tw.store().GetInt(key, 0), 1) << deaths << " deaths";
  // The loop stops on the stored key; the window is given one more frame to open.
  tw.StepFrames(1);
  ASSERT_TRUE(On("GetNewMedalWindow"));
  const auto k = static_cast<size_t>(kind);
  EXPECT_EQ(Shown("MedalName"), MainMedalWindow::m_MonsterName[k][boot::EN]);
  EXPECT_EQ(Shown("MedalExpText"), MainMedalWindow::m_TypeMes[k][boot::EN]);
  tw.PressButton("GetNewMedalWindowClose");
  tw.StepFrames(2);
  // The medal is owned now: no later death of its kind announces it again.
  for (int i = 0; i < 600; ++i) {
    // No frame is stepped and nothing closes the window during these deaths, so one check after
    // the last of them is enough to catch an announcement from any.
    monster.gameObject().SetActive(true);
    Kill(monster);
  }
  tw.StepFrames(1);
  EXPECT_FALSE(On("GetNewMedalWindow"));
}

TEST_F(ForestMedalsAndSigns, TheForestHasHintSignsWithTextsInBothLanguages) {
  const auto signs = Signs();
  ASSERT_GE(signs.size(), 2u);
  for (const dungeon::HintWindowController* sign : signs) {
    ASSERT_NE(sign, nullptr);
    EXPECT_FALSE(sign->m_MesJP.empty());
    EXPECT_FALSE(sign->m_MesEN.empty());
    EXPECT_NE(sign->m_MesJP, sign->m_MesEN);
  }
}

TEST_F(ForestMedalsAndSigns, ExaminingASignShowsItsHintWithTheCloseUpAndClosingReturnsTheCamera) {
  // Read once, before the first sign, so each closing is measured against the camera of ordinary
  // play and not against whatever the previous sign left behind.
  platform::VirtualCamera* follow = LiveCamera();
  ASSERT_NE(follow, nullptr);
  for (dungeon::HintWindowController* sign : Signs()) {
    // Stand beside the sign's post, inside its reach.
    pc->transform().SetPosition(sign->transform().position() + Vec3(0, 1.05f, -1.0f));
    tw.AdvanceSeconds(0.3f);
    ASSERT_EQ(pc->m_SerchObj.Get(), &sign->gameObject());
    tw.PressButton("SerchBtn");
    tw.AdvanceSeconds(0.6f);
    ASSERT_TRUE(On("HintWindow"));
    platform::GameObject& window = *tw.scene().Find("HintWindow");
    // The text is reached by its place in the window's tree, so reordering the window's children
    // breaks this line even if the hint still shows.
    EXPECT_EQ(window.child(1).child(0).child(0).GetComponent<platform::Text>()->text(), sign->m_MesEN);
    EXPECT_EQ(LiveCamera(), &Get<platform::VirtualCamera>("PlayerLookVC"));
    tw.PressButton("HintWindowClose");
    tw.AdvanceSeconds(3);
    EXPECT_FALSE(On("HintWindow"));
    EXPECT_EQ(LiveCamera(), follow);
    // The blend time must be back too, or later camera changes would keep the timing of the
    // close-up.
    EXPECT_FLOAT_EQ(Get<platform::CameraBrain>("DangeonCamera").defaultBlend.time,
                    dungeon::HintWindowController::kPlayBlend);
  }
}

}  // namespace
