#include "content/areas/MastiffCastleChests.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CastleWalker.hpp"
#include "content/areas/StartArea.hpp"
#include "content/scenes/MainScene.hpp"
#include "dungeon/DoorControler.hpp"
#include "dungeon/EventNormalChestController.hpp"
#include "enemies/EnemyManager.hpp"
#include "enemies/FireWallAttack.hpp"
#include "hub/ITEM_TYPE.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "support/TestWorld.hpp"

namespace {
using content::MastiffCastleKeys;
using content::MastiffCastleLayout;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

class MastiffCastleKeysAndDoors : public ::testing::Test {
 protected:
  void Load() {
    tw.world().AddService<content::StartArea>(content::StartArea{content::StartArea::Id::kCastle});
    tw.LoadScene("Main", content::BuildMain);
    area = tw.scene().Find("MastiffArea");
    hero = &tw.scene().FindWithTag("Player")->transform();
    castletest::EmptyTheCastle(*area);
  }
  dungeon::DoorControler& Door(int key) {
    return *area->FindChild("Door" + std::to_string(key))->GetComponent<dungeon::DoorControler>();
  }
  int Int(const char* key) { return tw.store().GetInt(key, 0); }
  // Walks the hero to each point in turn (the area's x, z); true once at the last.
  bool Walk(const std::vector<Vec2>& way) {
    for (const Vec2 to : way)
      if (!castletest::WalkTo(tw, *hero, to)) return false;
    return true;
  }
  // Examines what is in reach and closes the find's window.
  void Examine() {
    tw.StepFrames(5);
    tw.TapAction(platform::InputAction::kExamine);
    tw.AdvanceSeconds(1.5f);
    tw.PressButton("GetNewItemWindowClose");
    tw.AdvanceSeconds(0.5f);
  }
  testworld::TestWorld tw;
  GameObject* area = nullptr;
  platform::Transform* hero = nullptr;
};

TEST_F(MastiffCastleKeysAndDoors, HoldsAsManySmallKeysAsLockedDoors) {
  Load();
  std::vector<dungeon::EventNormalChestController*> chests;
  area->GetComponentsInChildren(chests, true);
  int keys = 0;
  for (const auto* chest : chests) keys += chest->m_ChestItem == hub::CATHLE_KEY ? 1 : 0;
  std::vector<dungeon::DoorControler*> doors;
  area->GetComponentsInChildren(doors, true);
  EXPECT_EQ(keys, static_cast<int>(MastiffCastleKeys::kKeyChests.size()));
  EXPECT_EQ(doors.size(), MastiffCastleKeys::kDoors.size());
  EXPECT_EQ(keys, static_cast<int>(doors.size()));
}

// One key opens one door, once: the open door asks for no other, and the next door stays shut
// without one.
TEST_F(MastiffCastleKeysAndDoors, AKeyIsSpentOnceAndAnOpenDoorTakesNoOther) {
  tw.store().SetInt("Item20", 1);
  Load();
  Door(0).PUB_Open();
  EXPECT_EQ(Int("Door0"), 1);
  EXPECT_EQ(Int("Item20"), 0);
  tw.store().SetInt("Item20", 1);
  Door(0).PUB_Open();
  EXPECT_EQ(Int("Item20"), 1) << "an open door takes no key";
  Door(1).PUB_Open();
  EXPECT_EQ(Int("Door1"), 1);
  EXPECT_EQ(Int("Item20"), 0);
  Door(2).PUB_Open();
  EXPECT_EQ(Int("Door2"), 0) << "no key left for it";
  EXPECT_TRUE(Door(2).m_DoorClose->activeSelf());
}

// An opened door is found open again after a restart, its leaf out of the way and its examine
// volume off; the others are still shut.
TEST_F(MastiffCastleKeysAndDoors, AnOpenedDoorIsStored) {
  tw.store().SetInt("Door1", 1);
  Load();
  EXPECT_FALSE(Door(1).m_DoorClose->activeSelf());
  EXPECT_TRUE(Door(1).m_DoorOpen->activeSelf());
  EXPECT_FALSE(Door(1).GetComponent<platform::BoxCollider>()->enabled());
  EXPECT_TRUE(Door(0).m_DoorClose->activeSelf());
  EXPECT_TRUE(Door(0).GetComponent<platform::BoxCollider>()->enabled());
}

// With every door shut the hero walks to the bailey's key and the guard chamber's (over the shaft
// the sword switch filled) and opens their chests: two keys for the two doors before him,
// whichever he opens first. The court's door opened, the third key lies in the mural hall for the
// last door.
TEST_F(MastiffCastleKeysAndDoors, TheKeysInReachAlwaysCoverTheDoorsStillShut) {
  tw.store().SetInt("MastiffSword0", 1);
  Load();
  tw.AdvanceSeconds(0.5f);
  ASSERT_TRUE(Walk({{0, 17}, {-25.6f, 20.4f}}));
  Examine();
  EXPECT_EQ(Int("NormalChest20"), 1);
  EXPECT_EQ(Int("Item20"), 1);
  ASSERT_TRUE(Walk({{-20, 21}, {34, 21.5f}, {34, 50}, {38.7f, 54.7f}}));
  Examine();
  EXPECT_EQ(Int("NormalChest21"), 1);
  EXPECT_EQ(Int("Item20"), 2);
  ASSERT_TRUE(Walk({{34, 50}, {34, 21.5f}, {0, 22}, {0, 48.6f}}));
  tw.TapAction(platform::InputAction::kExamine);
  tw.AdvanceSeconds(1.5f);
  EXPECT_EQ(Int("Door0"), 1);
  EXPECT_EQ(Int("Item20"), 1);
  ASSERT_TRUE(Walk({{0, 88}, {8.8f, 92.7f}}));
  Examine();
  EXPECT_EQ(Int("NormalChest22"), 1);
  EXPECT_EQ(Int("Item20"), 2);
}

}  // namespace
