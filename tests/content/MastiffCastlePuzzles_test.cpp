#include "content/areas/MastiffCastlePuzzles.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CastleWalker.hpp"
#include "content/areas/StartArea.hpp"
#include "content/scenes/MainScene.hpp"
#include "dungeon/MastiffSwordSwitchEvent.hpp"
#include "dungeon/SwitchNumberController.hpp"
#include "dungeon/SwitchNumberManager.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "support/TestWorld.hpp"

namespace {
using content::MastiffCastlePuzzleLayout;
using platform::GameObject;
using platform::Vec3;
using P = MastiffCastlePuzzleLayout;

class MastiffNumberPuzzle : public ::testing::Test {
 protected:
  void Load() {
    tw.world().AddService<content::StartArea>(content::StartArea{content::StartArea::Id::kCastle});
    tw.LoadScene("Main", content::BuildMain);
    area = tw.scene().Find("MastiffArea");
    castletest::EmptyTheCastle(*area);
    mng = area->FindChild("MastiffNumberPuzzle")->GetComponent<dungeon::SwitchNumberManager>();
    bridge = &area->FindChild("MoatBridge")->transform();
    hammer = &tw.scene().CreateObject("HammerProbe");
    hammer->SetTag("Hammer");
    auto& volume = hammer->AddComponent<platform::BoxCollider>();
    volume.isTrigger = true;
    volume.size = Vec3(0.6f);
    hammer->transform().SetPosition(Vec3(0, -50, 0));
    tw.StepFrames(2);
  }
  // The hammer comes down on drum `number` and is lifted again.
  void Strike(int number) {
    hammer->transform().SetPosition(content::MastiffCastleLayout::kOrigin +
                                    P::kDrums[static_cast<size_t>(number)] + Vec3(0, 0.8f, 0));
    tw.StepFrames(3);
    hammer->transform().SetPosition(Vec3(0, -50, 0));
    tw.StepFrames(3);
  }
  bool Down(int number) const { return mng->m_SW[static_cast<size_t>(number)]->Pressed(); }
  testworld::TestWorld tw;
  GameObject* area = nullptr;
  dungeon::SwitchNumberManager* mng = nullptr;
  platform::Transform* bridge = nullptr;
  GameObject* hammer = nullptr;
};

// Read from left to right, as one walks up to it from the south, the mural shows the drums'
// emblems in the order the puzzle wants them struck.
TEST_F(MastiffNumberPuzzle, TheMuralShowsTheOrderTheDrumsWant) {
  Load();
  ASSERT_EQ(mng->m_nums, std::vector<int>(P::kOrder.begin(), P::kOrder.end()));
  std::vector<platform::MeshRenderer*> parts, painted;
  area->FindChild("NumberMural")->GetComponentsInChildren(parts, true);
  for (platform::MeshRenderer* r : parts)
    if (r->gameObject().name() == "Emblem") painted.push_back(r);
  ASSERT_EQ(painted.size(), P::kOrder.size());
  std::sort(painted.begin(), painted.end(),
            [](auto* a, auto* b) { return a->transform().position().x < b->transform().position().x; });
  for (size_t i = 0; i < painted.size(); ++i) {
    const auto* drum = mng->m_SW[static_cast<size_t>(mng->m_nums[i])]->gameObject().FindChild("Emblem");
    const auto* carved = drum->GetComponent<platform::MeshRenderer>();
    EXPECT_EQ(painted[i]->material.emissive, carved->material.emissive) << "panel " << i;
    EXPECT_EQ(painted[i]->mesh->TriangleCount(), carved->mesh->TriangleCount()) << "panel " << i;
  }
}

// Struck in the mural's order, the drums stay down, the puzzle is stored and the bridge comes up
// out of the moat to the level of the floor.
TEST_F(MastiffNumberPuzzle, TheMuralsOrderRaisesTheBridge) {
  Load();
  EXPECT_FLOAT_EQ(bridge->position().y, content::MastiffCastleLayout::kSunkBridgeY);
  for (const int number : P::kOrder) Strike(number);
  EXPECT_EQ(tw.store().GetInt(std::string(P::kKey), 0), 1);
  tw.AdvanceSeconds(5);
  EXPECT_NEAR(bridge->position().y, 0, 1e-3f);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Down(i)) << i;
}

// A drum out of turn: half a second later every drum is up again and the row starts over; the
// bridge stays below.
TEST_F(MastiffNumberPuzzle, AWrongDrumRaisesTheRowAgain) {
  Load();
  Strike(P::kOrder[0]);
  Strike(P::kOrder[2]);
  EXPECT_TRUE(Down(P::kOrder[0]));
  tw.AdvanceSeconds(0.6f);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Down(i)) << i;
  EXPECT_EQ(mng->Progress(), 0);
  EXPECT_EQ(tw.store().GetInt(std::string(P::kKey), 0), 0);
  tw.AdvanceSeconds(2);
  EXPECT_FLOAT_EQ(bridge->position().y, content::MastiffCastleLayout::kSunkBridgeY);
}

// Solved in an earlier session: the bridge is in place and the drums are down and solid.
TEST_F(MastiffNumberPuzzle, ASolvedPuzzleIsStored) {
  tw.store().SetInt(std::string(P::kKey), 1);
  Load();
  tw.AdvanceSeconds(1.5f);
  EXPECT_NEAR(bridge->position().y, 0, 1e-3f);
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(Down(i)) << i;
    EXPECT_FALSE(mng->m_SW[static_cast<size_t>(i)]->GetComponent<platform::BoxCollider>()->isTrigger) << i;
  }
}

// The shaft at the guard chamber's threshold stops the hero until the sword strikes the switch
// beside the corridor: then a slab rises to fill it for good, and he walks over it.
TEST_F(MastiffNumberPuzzle, TheSwordSwitchFillsTheShaft) {
  Load();
  const platform::Transform& hero = tw.scene().FindWithTag("Player")->transform();
  for (const platform::Vec2 point :
       {platform::Vec2(0, 21), platform::Vec2(34, 21.5f), platform::Vec2(34, 44.5f)})
    ASSERT_TRUE(castletest::WalkTo(tw, hero, point));
  EXPECT_FALSE(castletest::WalkTo(tw, hero, {34, 50}, 200));
  EXPECT_LT(castletest::Local(hero).z, content::MastiffCastleLayout::kShaft.z - 1);
  auto* sword = area->FindChild("MastiffSwordSwitch")->GetComponent<dungeon::MastiffSwordSwitchEvent>();
  hammer->SetTag("Sword");
  hammer->transform().SetPosition(content::MastiffCastleLayout::kOrigin +
                                  content::MastiffCastleLayout::kSwordSwitch + Vec3(0, 1, 0));
  tw.StepFrames(3);
  EXPECT_TRUE(sword->Pressed());
  EXPECT_EQ(tw.store().GetInt(std::string(P::kSwordKey), 0), 1);
  tw.AdvanceSeconds(5);
  EXPECT_FALSE(sword->Playing());
  EXPECT_NEAR(area->FindChild("ShaftSlab")->transform().position().y, 0, 1e-3f);
  ASSERT_TRUE(castletest::WalkTo(tw, hero, {34, 50}));
  EXPECT_GT(castletest::Local(hero).y, 0.5f) << "over the slab, not down the shaft";
}

}  // namespace
