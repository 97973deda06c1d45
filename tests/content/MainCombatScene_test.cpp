// The hero fighting in the scene "Main" with his real animator, headless.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenAspects.hpp"
#include "boot/SaveKeys.hpp"
#include "content/scenes/MainScene.hpp"
#include "platform/core/Log.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/VirtualCamera.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/MainPlayerController.hpp"
#include "support/TestWorld.hpp"

namespace {
namespace keys = boot::keys;
using player::MainPlayerController;

// Each test gets a fresh world with the scene loaded and half a second played, so the tests share
// no state and may kill the hero or spend his MP.
class MainCombatScene : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Input::Of(tw.world());
    // The sink goes in before LoadScene, so lines logged while the scene is being built are kept
    // too.
    tw.log().SetSink([this](platform::Log::Level, std::string_view line) { lines.emplace_back(line); });
    tw.LoadScene("Main", content::BuildMain);
    pc = tw.scene().FindWithTag("Player")->GetComponent<MainPlayerController>();
    tw.AdvanceSeconds(0.5f);
  }
  // Runs the button's own press directly, with no touch position involved. The name must exist in
  // the scene and carry a Button, as neither lookup is checked.
  void Press(const char* button) { tw.scene().Find(button)->GetComponent<platform::Button>()->Press(); }
  platform::WindowToggle& GameOverWindow() {
    return *tw.scene().Find("GameOverWindow")->GetComponent<platform::WindowToggle>();
  }
  testworld::TestWorld tw;
  std::vector<std::string> lines;
  MainPlayerController* pc = nullptr;
};

// Steps no frames itself: it judges what was logged during SetUp, the load and the first half
// second.
TEST_F(MainCombatScene, EveryAnimationEventOfTheHeroHasItsReceiver) {
  for (const std::string& line : lines) EXPECT_EQ(line.find("no receiver"), std::string::npos) << line;
}

TEST_F(MainCombatScene, TapsDuringTheRecoveryRunTheComboThroughItsThreeSwings) {
  Press("AttackBtn");
  tw.AdvanceSeconds(1.0f);
  ASSERT_FALSE(pc->m_ActionFrame);
  std::vector<int> indices;
  bool bladeLive = false;
  // Four swings for a combo of three, so the wrap from index 2 back to 0 is seen as well.
  for (int swing = 0; swing < 4; ++swing) {
    pc->PUB_Action();
    indices.push_back(pc->m_AttackCnt);
    // Stops on the frame m_ActionFrame drops, so the next PUB_Action comes at once, within the
    // recovery. Waiting longer would let the combo lapse to -1, as the check after a full second
    // shows.
    for (int frame = 0; frame < 60 && pc->m_ActionFrame; ++frame) {
      tw.StepFrames(1);
      bladeLive = bladeLive || pc->m_swordCol->enabled();
    }
  }
  EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 0}));
  EXPECT_TRUE(bladeLive) << "the swing's strike switched the sword volume on";
  tw.AdvanceSeconds(1.0f);
  EXPECT_EQ(pc->m_AttackCnt, -1) << "the recovery ended the combo";
  EXPECT_FALSE(pc->m_swordCol->enabled());
}

TEST_F(MainCombatScene, DeathOpensTheGameOverWindowAndRetryRevivesTheHeroInTheHub) {
  pc->PUB_Damege(1000, true);
  EXPECT_TRUE(pc->m_GameOver);
  EXPECT_EQ(pc->m_Vcam->priority, 50);
  tw.AdvanceSeconds(2.0f);  // the death clip ends
  ASSERT_TRUE(GameOverWindow().isOn());
  EXPECT_EQ(tw.store().GetInt(keys::Die, 0), 1);
  Press("RetryButton");
  EXPECT_FALSE(GameOverWindow().isOn());
  tw.AdvanceSeconds(2.0f);
  EXPECT_FALSE(pc->m_GameOver);
  EXPECT_EQ(pc->m_HP, 18);
  EXPECT_EQ(pc->m_MP, 3);
  EXPECT_EQ(pc->m_Vcam->priority, 0);
  // Still 1 after the revival: the retry must not count the death a second time.
  EXPECT_EQ(tw.store().GetInt(keys::Die, 0), 1);
  const float toArrival = glm::distance(pc->transform().position(), platform::Vec3(0, 1.05f, -7));
  EXPECT_LT(toArrival, 0.6f);
}

TEST_F(MainCombatScene, TheHammerCostsMpAndItsBlowLandsThroughTheClip) {
  pc->BTN_Hammer();
  tw.AdvanceSeconds(1.5f);
  ASSERT_FALSE(pc->m_ActionFrame);
  pc->PUB_Action();
  // Read before any frame is stepped, so the MP must be taken when the blow starts, not when it
  // lands.
  EXPECT_EQ(pc->m_MP, 8);
  bool blow = false;
  for (int frame = 0; frame < 60 && !blow; ++frame) {
    tw.StepFrames(1);
    blow = pc->m_HammerCol->enabled();
  }
  EXPECT_TRUE(blow);
  tw.AdvanceSeconds(1.0f);
  EXPECT_FALSE(pc->m_HammerCol->enabled());
  EXPECT_FALSE(pc->m_ActionFrame);
}

// The Night King's "20920 / 21000" broke onto a second line, out of the panel, at 4:3.
TEST_F(MainCombatScene, TheTargetPanelShowsEveryNameAndABossHpOnOneLineAtEveryAspect) {
  platform::UiSystem& ui = platform::UiSystem::Of(tw.world());
  // A lambda rather than a stored value, because the factor changes with each screen size set
  // below.
  const auto scale = [&] { return tw.scene().Find("HUD")->GetComponent<platform::Canvas>()->scaleFactor(); };
  const auto expectOneLine = [&](platform::Text& text, const std::string& shown) {
    text.SetText(shown);
    // The rect is in canvas units and the layout in pixels: at a factor of 0.5, a box 200 units
    // wide leaves 100 pixels for the text.
    const platform::Vec2 box = text.rectTransform().rect().size * scale();
    const platform::TextLayout& layout = text.LayoutFor(ui, box, scale());
    EXPECT_EQ(layout.lineCount(), 1) << shown;
    EXPECT_TRUE(layout.Fits(box)) << shown << ": " << layout.extent().x << " x " << layout.extent().y
                                  << " in " << box.x << " x " << box.y;
  };
  for (const screens::Screen& screen : screens::kScreens) {
    SCOPED_TRACE(screen.name);
    ui.SetScreenSize(screen.pixels);
    tw.StepFrames(1);
    expectOneLine(*pc->m_mnHPText, "20920 / 21000");
    // Names are written straight into the panel, so every monster is measured in every language
    // without having to be met.
    for (const boot::TextPair& name : pc->m_MonsterName)
      for (const std::string_view language : name) expectOneLine(*pc->m_mnNameText, std::string(language));
  }
}

}  // namespace
