// "Main" in the forest: the three crystal switches struck by the hero's sword lower the barrier
// across the path on, for good; a scene broken off by the back key, the return orb or a death
// leaves the game playable.
#include "content/areas/ForestPuzzles.hpp"

#include <gtest/gtest.h>

#include <string>

#include "AreaChecks.hpp"
#include "content/areas/ReradodOvezadArea.hpp"
#include "content/areas/StartArea.hpp"
#include "content/scenes/MainScene.hpp"
#include "dungeon/SwitchController.hpp"
#include "dungeon/SwitchManeger.hpp"
#include "hub/MainMagicBallWindow.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/CameraBrain.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/VirtualCamera.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/MainPlayerController.hpp"
#include "support/TestDevice.hpp"
#include "support/TestWorld.hpp"

namespace {
using content::ForestPuzzleLayout;
using content::ReradodOvezadLayout;
using platform::Vec3;

// Plays the switch puzzle with real input, except where a test needs an exact moment. One
// TestWorld serves the whole test, so its save store outlives a second Load, while pc and group
// always refer to the scene loaded last.
class ForestPuzzle : public ::testing::Test {
 protected:
  void SetUp() override {
    tw.store().SetInt("LV", 30);
    tw.world().AddService<content::StartArea>(content::StartArea{content::StartArea::Id::kForest});
    Load();
  }
  // Called again in the middle of a test, it stands for the next start of the game on the same
  // save. The pointers are fetched anew because the old ones belong to the scene that was
  // replaced.
  void Load() {
    tw.LoadScene("Main", content::BuildMain);
    pc = tw.scene().FindWithTag("Player")->GetComponent<player::MainPlayerController>();
    group = tw.scene().Find("CarvinSwitchGroup")->GetComponent<dungeon::SwitchManeger>();
    // The monsters of the clearing keep away, so each blow lands on a switch.
    for (int i = 0; i < 3; ++i) tw.scene().Find("EnemyGroup" + std::to_string(i))->SetActive(false);
    tw.AdvanceSeconds(0.3f);
  }
  platform::GameObject& Named(const std::string& name) { return *tw.scene().Find(name); }
  dungeon::SwitchController& Switch(int i) {
    return *Named("CarvinSwitch" + std::to_string(i)).GetComponent<dungeon::SwitchController>();
  }
  static Vec3 World(Vec3 local) { return ReradodOvezadLayout::kOrigin + local; }
  // Takes the feet in world space, so points from the layout must go through World first.
  void Teleport(Vec3 feet) { areatest::PutTheHeroAt(pc->transform(), feet + Vec3(0, 1.05f, 0)); }
  // Stands the hero a stride from the switch, facing it, and swings the sword once.
  void StrikeSwitch(int i) {
    const Vec3 post = World(ForestPuzzleLayout::kSwitches[static_cast<size_t>(i)]);
    // Puts the hero on the side of the post that faces the middle of the clearing. A post at (14,
    // 0, 30) would give (0, 0, -4), and he would stand 1.4 m away at z 28.6.
    const Vec3 from = World(Vec3(14, 0, 26)) - post;  // from the clearing's middle
    Teleport(post + glm::normalize(from) * 1.4f);
    // The target is taken at the body's own height, so he turns toward the post without tilting.
    pc->m_plBodyTra->LookAt(Vec3(post.x, pc->m_plBodyTra->position().y, post.z));
    tw.StepFrames(2);
    // The fight action is tapped only when he is not yet in ATTACK; with the sword already out,
    // the blow follows at once.
    if (pc->m_State != player::MainPlayerController::ATTACK) {
      tw.TapAction(platform::InputAction::kFight);
      tw.AdvanceSeconds(1.2f);  // the sword is drawn
    }
    tw.TapAction(platform::InputAction::kAction);
    // The blow lands within this time, so after the third switch part of it already belongs to the
    // barrier's scene.
    tw.AdvanceSeconds(0.8f);
  }
  void StrikeAll() {
    for (int i = 0; i < 3; ++i) StrikeSwitch(i);
  }
  // Runs along the path from the clearing toward the barrier and on; how far past its line.
  float RunThroughTheBarrier() {
    const Vec3 barrier = World(ForestPuzzleLayout::kBarrier);
    const Vec3 way = ForestPuzzleLayout::kBarrierWay;
    // The run starts at -3 on the returned scale: a result below 0 means he was stopped short of
    // the barrier, and 2 means he is two metres beyond it.
    Teleport(barrier - way * 3.0f);
    tw.StepFrames(2);
    tw.HoldStick(platform::Vec2(way.x, way.z));
    tw.AdvanceSeconds(2.5f);
    tw.ReleaseStick();
    return glm::dot(pc->transform().position() - barrier, way);
  }
  platform::GameObject& Hud() { return Named("HUD"); }
  platform::VirtualCamera& BarrierCamera() {
    return *Named("SwitchBarrierVC").GetComponent<platform::VirtualCamera>();
  }
  platform::CameraBrain& Brain() { return *Named("DangeonCamera").GetComponent<platform::CameraBrain>(); }

  // The view is the hero's again and everything answers the player.
  void ExpectPlayable() {
    EXPECT_TRUE(Hud().activeInHierarchy());
    EXPECT_FLOAT_EQ(Hud().GetComponent<platform::CanvasGroup>()->alpha, 1);
    EXPECT_TRUE(Hud().GetComponent<platform::CanvasGroup>()->interactable);
    // Both event cameras must have given up their priority, or the brain would not go back to the
    // follow camera checked below.
    EXPECT_EQ(BarrierCamera().priority, 0);
    EXPECT_EQ(pc->m_Vcam->priority, 0);
    EXPECT_EQ(Brain().defaultBlend.style, platform::CameraBrain::BlendStyle::kEaseInOut);
    EXPECT_FALSE(Named("SwitchBlackFade").activeSelf());
    EXPECT_FALSE(pc->m_EventOn);
    EXPECT_TRUE(Named("MiniMapCamera").GetComponent<platform::Camera>()->isActiveAndEnabled());
    // The brain gets two frames to choose its camera from the priorities.
    tw.StepFrames(2);
    EXPECT_EQ(Brain().ActiveVirtualCamera(), Named("PlayerFollowVC").GetComponent<platform::VirtualCamera>());
    const Vec3 before = pc->transform().position();
    tw.HoldStick(platform::Vec2(0, 1));
    tw.AdvanceSeconds(0.5f);
    tw.ReleaseStick();
    EXPECT_GT(glm::distance(pc->transform().position(), before), 0.5f) << "the hero walks";
  }

  testworld::TestWorld tw;
  player::MainPlayerController* pc = nullptr;
  dungeon::SwitchManeger* group = nullptr;
};

TEST_F(ForestPuzzle, TheBarrierClosesThePathUntilTheSwitchesAreStruck) {
  EXPECT_LT(RunThroughTheBarrier(), 0);
}

TEST_F(ForestPuzzle, TheSwordLightsEachCrystalAndTheThirdLowersTheBarrierForGood) {
  StrikeSwitch(0);
  EXPECT_TRUE(Switch(0).Pressed());
  EXPECT_TRUE(Switch(0).m_On->activeSelf());
  StrikeSwitch(1);
  // Two switches must change nothing but the count: the HUD is still up, so the scene waits for
  // the third.
  EXPECT_EQ(group->Count(), 2);
  EXPECT_TRUE(Hud().activeSelf());
  StrikeSwitch(2);
  // The key is already stored while the scene is still playing, and that is why breaking the scene
  // off cannot lose the solution.
  EXPECT_EQ(tw.store().GetInt(std::string(ForestPuzzleLayout::kGroupKey)), 1);
  EXPECT_TRUE(group->Playing());
  EXPECT_EQ(Brain().ActiveVirtualCamera(), &BarrierCamera()) << "the view is on the barrier";
  EXPECT_FALSE(Named("MiniMapCamera").GetComponent<platform::Camera>()->isActiveAndEnabled())
      << "the map goes with the HUD";
  tw.AdvanceSeconds(2.8f);
  EXPECT_TRUE(Named("SwitchBarrierDust").GetComponent<platform::ParticleSystem>()->IsAlive())
      << "dust thrown up as it sinks";
  tw.AdvanceSeconds(3.2f);
  EXPECT_FALSE(Named("SwitchBarrier").activeSelf());
  ExpectPlayable();
  EXPECT_GT(RunThroughTheBarrier(), 2);
}

TEST_F(ForestPuzzle, ASolvedPuzzleStaysSolvedWhenMainLoadsAgain) {
  StrikeAll();
  tw.AdvanceSeconds(6);
  Load();
  EXPECT_FALSE(Named("SwitchBarrier").activeSelf());
  // No switch was struck since this Load, so the lit crystals can only come from the save.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Switch(i).m_On->activeSelf());
  EXPECT_GT(RunThroughTheBarrier(), 2);
}

TEST_F(ForestPuzzle, TheBackKeyInTheSceneQuitsAndTheNextStartIsPlayable) {
  StrikeAll();
  tw.AdvanceSeconds(1);
  // The hidden HUD proves that the scene is running when the key is pressed; otherwise the test
  // would show nothing about breaking it off.
  ASSERT_FALSE(Hud().activeSelf());
  tw.device().backKey = true;
  tw.StepFrames(1);
  // The key is down for a single frame and released before Load, so the next start does not see
  // it.
  tw.device().backKey = false;
  EXPECT_TRUE(tw.device().quitRequested);
  Load();
  EXPECT_FALSE(Named("SwitchBarrier").activeSelf()) << "saved as the scene began";
  ExpectPlayable();
}

TEST_F(ForestPuzzle, TheReturnOrbInTheSceneBringsTheHeroHomePlayable) {
  StrikeAll();
  tw.AdvanceSeconds(1.5f);
  // Going home switches the forest off in mid-scene, well before the six seconds the other tests
  // allow it, so the HUD and the cameras must be given back without the scene reaching its end.
  Named("MagicBallWindow").GetComponent<hub::MainMagicBallWindow>()->Move();
  tw.AdvanceSeconds(1.5f);  // the fade has cleared from the stick
  EXPECT_FALSE(Named("CarbineArea").activeSelf());
  ExpectPlayable();
}

TEST_F(ForestPuzzle, AHeroFallingAsTheSceneBeginsRetriesPlayable) {
  StrikeSwitch(0);
  StrikeSwitch(1);
  pc->PUB_Damege(99999, false);
  ASSERT_TRUE(pc->m_GameOver);
  // The switch is handed the sword's collider directly, since the case needs the third press to
  // come after the hero has fallen, an order that a real swing could not guarantee.
  Switch(2).OnTriggerEnter(*pc->m_swordCol);  // the blow landed in the same step
  // Long enough for the scene to run out and the game-over window to open, so the retry starts
  // after both.
  tw.AdvanceSeconds(6.5f);
  ASSERT_TRUE(Named("GameOverWindow").GetComponent<platform::WindowToggle>()->isOn());
  tw.PressButton("RetryButton");
  tw.AdvanceSeconds(2);
  EXPECT_FALSE(pc->m_GameOver);
  ExpectPlayable();
}

}  // namespace
