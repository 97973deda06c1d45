// "Main" in the forest: the chests opened through the examine action, each once, and the boulders
// on the way to the boss ring that only the hammer breaks.
#include "content/areas/ForestChests.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "AreaChecks.hpp"
#include "boot/SaveKeys.hpp"
#include "content/areas/ReradodOvezadArea.hpp"
#include "content/areas/StartArea.hpp"
#include "content/scenes/MainScene.hpp"
#include "dungeon/ChestEventController.hpp"
#include "dungeon/EventNormalChestController.hpp"
#include "dungeon/HammerBrakeObject.hpp"
#include "platform/ui/MapTargetArrow.hpp"
#include "player/MainPlayerController.hpp"
#include "support/TestWorld.hpp"

namespace {
namespace keys = boot::keys;
using content::ReradodOvezadLayout;
using platform::Vec3;

// One loaded "Main" with the hero set down in the forest. pc and area are null until Load has run
// and point into the loaded scene, so they last no longer than the rig. A test that wants a later
// visit builds a second rig and writes the saved keys into its store before Load.
struct ForestRig {
  testworld::TestWorld tw;
  player::MainPlayerController* pc = nullptr;
  platform::GameObject* area = nullptr;

  void Load() {
    // The start area is registered ahead of LoadScene, so the forest is already chosen while
    // BuildMain runs.
    tw.world().AddService<content::StartArea>(content::StartArea{content::StartArea::Id::kForest});
    tw.LoadScene("Main", content::BuildMain);
    pc = tw.scene().FindWithTag("Player")->GetComponent<player::MainPlayerController>();
    area = tw.scene().Find("CarbineArea");
    tw.AdvanceSeconds(0.3f);
  }
  // Takes a point on the ground in the area's own space; kOrigin turns it into a world position
  // and 1.05 lifts it from the hero's feet to his origin. (-5, 0, 96) becomes kOrigin + (-5, 1.05,
  // 96).
  void Place(Vec3 areaPoint) {
    areatest::PutTheHeroAt(pc->transform(), ReradodOvezadLayout::kOrigin + areaPoint + Vec3(0, 1.05f, 0));
  }
  // Stands in front of the chest, a step out of its body, and examines it.
  void Examine(const platform::GameObject& chest, Vec3 front) {
    Place(chest.transform().localPosition() + front * 1.25f);
    tw.AdvanceSeconds(0.3f);
    // A failed ASSERT leaves only this helper, so the button stays unpressed while the calling
    // test runs on and fails at its own checks as well.
    ASSERT_EQ(pc->m_SerchObj.Get(), &chest) << chest.name() << " is not offered to the examine button";
    tw.PressButton("SerchBtn");
  }
  template <class T>
  std::vector<T*> All() {
    std::vector<T*> found;
    area->GetComponentsInChildren(found, true);
    return found;
  }
};

// The front of a chest in the area's space: where its lid opens toward.
Vec3 FrontOf(const platform::GameObject& chest, bool toolChest) {
  // A tool chest opens along its own +x, an item chest along its own +z, and the rotation turns
  // that into the area's space. For an unturned tool chest this gives (1, 0, 0), and Examine then
  // stands the hero 1.25 m to its +x side.
  return chest.transform().localRotation() * (toolChest ? Vec3(1, 0, 0) : Vec3(0, 0, 1));
}

TEST(ForestChests, TheMagicBallsChestByTheEntranceOpensOnceAndKeepsItsFind) {
  ForestRig r;
  r.Load();
  auto* ball = r.tw.scene().Find("Chest0")->GetComponent<dungeon::ChestEventController>();
  EXPECT_LT(glm::distance(ball->transform().localPosition(), ReradodOvezadLayout::kArrival), 10.0f)
      << "near the entrance";
  r.Examine(ball->gameObject(), FrontOf(ball->gameObject(), true));
  // Both keys are read straight after the press, before time is advanced: the find has to be saved
  // at once, not at the end of the opening.
  EXPECT_EQ(r.tw.store().GetInt(keys::Chest(0)), 1);
  EXPECT_EQ(r.tw.store().GetInt(keys::Tool(0)), 1);
  r.tw.AdvanceSeconds(1.5f);
  EXPECT_EQ(ball->gameObject().tag(), "Untagged");
  EXPECT_EQ(r.pc->m_SerchObj.Get(), nullptr) << "an opened chest offers no examine";

  ForestRig again;  // "Main" loaded anew on that save
  // The key goes in before Load because the chest has to come up already opened; this hero never
  // examines it.
  again.tw.store().SetInt(keys::Chest(0), 1);
  again.Load();
  EXPECT_EQ(again.tw.scene().Find("Chest0")->tag(), "Untagged");
}

TEST(ForestChests, TheHammersChestPointsTheMapAtTheBossRing) {
  ForestRig r;
  r.Load();
  auto* hammer = r.tw.scene().Find("Chest1")->GetComponent<dungeon::ChestEventController>();
  EXPECT_EQ(hammer->m_ChestItem, 1);
  EXPECT_EQ(hammer->transform().localPosition(), ReradodOvezadLayout::kHammerChest);
  r.Examine(hammer->gameObject(), FrontOf(hammer->gameObject(), true));
  EXPECT_EQ(r.tw.store().GetInt(keys::Tool(1)), 1);
  r.tw.AdvanceSeconds(1);
  EXPECT_EQ(r.tw.scene().FindComponent<platform::MapTargetArrow>()->Target(), r.tw.scene().Find("BossRing"));
}

TEST(ForestChests, EveryItemChestIsReachableAndHoldsPotionsOrGold) {
  ForestRig r;
  r.Load();
  const auto chests = r.All<dungeon::EventNormalChestController>();
  ASSERT_GE(chests.size(), 2u);
  int potions = 0, gold = 0;
  for (dungeon::EventNormalChestController* chest : chests) {
    SCOPED_TRACE(chest->gameObject().name());
    EXPECT_EQ(chest->gameObject().name(), "NormalChest" + std::to_string(chest->m_ID));
    r.Examine(chest->gameObject(), FrontOf(chest->gameObject(), false));
    EXPECT_EQ(r.tw.store().GetInt(keys::NormalChest(chest->m_ID)), 1);
    // Item 0 is counted as one potion and item 50 as 100 gold. Two chests with 0 and one with 50
    // would have to leave Item(0) at 2 and GOLD at 100, so nothing else may pay the hero on the
    // way.
    potions += chest->m_ChestItem == 0 ? 1 : 0;
    gold += chest->m_ChestItem == 50 ? 1 : 0;
    r.tw.AdvanceSeconds(1);
  }
  EXPECT_EQ(r.tw.store().GetInt(keys::Item(0)), potions);
  EXPECT_EQ(r.tw.store().GetInt(keys::GOLD), 100 * gold);
  EXPECT_GE(potions, 1);
  EXPECT_EQ(gold, 1);
}

// Walking from the last clearing up the path toward the ring for `seconds`: how far past the
// boulders' line the hero gets, in metres along the path (negative: short of it).
float WalkUpThePath(ForestRig& r, const platform::GameObject& rocks, float seconds) {
  r.Place(Vec3(-5, 0, 96));
  // The boulders' own +z is the direction of the path, so turning them also turns the walk and the
  // measurement. Its x and z go to the stick unchanged, which relies on the stick's axes matching
  // the world's.
  const Vec3 along = rocks.transform().localRotation() * Vec3(0, 0, 1);
  r.tw.HoldStick(platform::Vec2(along.x, along.z));
  r.tw.AdvanceSeconds(seconds);
  r.tw.ReleaseStick();
  const Vec3 at = r.pc->transform().position() - ReradodOvezadLayout::kOrigin;
  // The dot product counts only the distance along the path: 3 m short of the boulders gives -3,
  // and a step sideways changes nothing.
  return glm::dot(at - rocks.transform().localPosition(), along);
}

TEST(ForestChests, TheBouldersBeforeTheBossRingBarTheWayUntilTheHammerBreaksThem) {
  ForestRig r;
  r.Load();
  const auto rocks = r.All<dungeon::HammerBrakeObject>();
  ASSERT_EQ(rocks.size(), 1u);
  // This walk also leaves the hero in front of the boulders, and both the sword and the hammer
  // blow below are struck from there.
  EXPECT_LT(WalkUpThePath(r, rocks[0]->gameObject(), 4), -1) << "the boulders bar the path";
  // The sword does nothing to them.
  r.pc->PUB_Action();
  r.tw.AdvanceSeconds(1.5f);
  EXPECT_TRUE(rocks[0]->m_BreakObj->activeSelf());
  r.pc->BTN_Hammer();
  r.tw.AdvanceSeconds(1.5f);
  r.pc->PUB_Action();
  r.tw.AdvanceSeconds(1.5f);
  EXPECT_FALSE(rocks[0]->m_BreakObj->activeSelf());
  EXPECT_EQ(r.tw.store().GetInt(rocks[0]->m_Key), 1);
  EXPECT_GT(WalkUpThePath(r, rocks[0]->gameObject(), 4), 4) << "the way to the ring is open";

  ForestRig again;
  // The key is read from the first rig's boulders, so that rig must still be alive here.
  again.tw.store().SetInt(rocks[0]->m_Key, 1);
  again.Load();
  EXPECT_FALSE(again.All<dungeon::HammerBrakeObject>()[0]->m_BreakObj->activeSelf()) << "broken for good";
}

}  // namespace
