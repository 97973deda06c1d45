// Mastiff Castle's guarded rooms in "Main": stepping in drops the portcullis, the guardian's fall
// raises it and shows the reward, which is given once; a reload finds the room open and cleared.
#include "content/areas/MastiffCastleRooms.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "content/areas/StartArea.hpp"
#include "content/scenes/MainScene.hpp"
#include "dungeon/MonsterRoom.hpp"
#include "enemies/MainEnemyController.hpp"
#include "platform/physics/CharacterController.hpp"
#include "player/MainPlayerController.hpp"
#include "support/TestWorld.hpp"

namespace {
using platform::Vec3;

struct RoomCase {
  const char* room;
  const char* key;
  int guardian;           // MONSTER_TYPE
  const char* rewardKey;  // stored once the reward's chest is opened
};

void PrintTo(const RoomCase& c, std::ostream* os) {
  *os << c.room;
}

const RoomCase kRooms[] = {
    {"GolemRoom", "MastiffRoom0", 18, "Chest100"},
    {"BoxRoom", "MastiffRoom1", 21, "NormalChest30"},
};

class MastiffCastleRooms : public ::testing::TestWithParam<RoomCase> {
 protected:
  void SetUp() override {
    tw.store().SetInt("LANG", 1);
    tw.store().SetInt("LV", 23);
    tw.world().AddService<content::StartArea>(content::StartArea{content::StartArea::Id::kCastleBoss});
    Load();
  }
  void Load() {
    tw.LoadScene("Main", content::BuildMain);
    pc = tw.scene().FindWithTag("Player")->GetComponent<player::MainPlayerController>();
    room = tw.scene().Find(GetParam().room)->GetComponent<dungeon::MonsterRoom>();
    tw.StepFrames(2);
  }
  // In the room's own space: +Z toward its doorway, which is kRoomHalfSize out.
  Vec3 InRoom(Vec3 local) const { return room->transform().TransformPoint(local); }
  Vec3 HeroInRoom() const { return room->transform().InverseTransformPoint(pc->transform().position()); }
  platform::CharacterController& Mover() { return *pc->GetComponent<platform::CharacterController>(); }
  void PlaceHero(Vec3 local) {
    Mover().SetEnabled(false);
    pc->transform().SetPosition(InRoom(local + Vec3(0, 1.05f, 0)));
    Mover().SetEnabled(true);
  }
  // Walks the hero along the room's Z through the physics, as the stick would.
  void Walk(float metresPerSecond, float seconds) {
    const Vec3 step = room->transform().TransformDirection(Vec3(0, 0, metresPerSecond)) * (1.0f / 60);
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      Mover().Move(step);
      tw.StepFrames(1);
    }
  }
  enemies::MainEnemyController& Guardian() {
    return *room->m_MidleBoss->GetComponent<enemies::MainEnemyController>();
  }
  void FellGuardian() {
    enemies::MainEnemyController& g = Guardian();
    while (!g.m_DeathFlag) g.PUB_DamegeHit(100000, 0);
    tw.AdvanceSeconds(3);  // the fall and its payout
  }
  testworld::TestWorld tw;
  player::MainPlayerController* pc = nullptr;
  dungeon::MonsterRoom* room = nullptr;
};

TEST_P(MastiffCastleRooms, SteppingInDropsThePortcullisAndTheGuardianHoldsTheHeroIn) {
  EXPECT_EQ(Guardian().m_MonsterType, GetParam().guardian);
  EXPECT_TRUE(Guardian().m_MonsterRoom);
  EXPECT_FALSE(room->m_DoorLock->activeSelf());
  EXPECT_FALSE(room->m_OBJ->activeSelf()) << "no reward before the guardian falls";
  PlaceHero(Vec3(0, 0, 10));  // outside, before the doorway
  Walk(-4, 2.2f);
  EXPECT_TRUE(room->InScene());
  tw.AdvanceSeconds(2.5f);
  EXPECT_TRUE(room->m_DoorLock->activeSelf());
  EXPECT_FALSE(room->m_Senser->activeSelf());
  tw.AdvanceSeconds(2);
  EXPECT_FALSE(room->InScene());
  Walk(5, 2);
  EXPECT_LT(HeroInRoom().z, 7.9f) << "the portcullis keeps him in";
  EXPECT_EQ(tw.store().GetInt(GetParam().key), 0);
}

TEST_P(MastiffCastleRooms, TheGuardiansFallOpensTheRoomAndShowsTheRewardGivenOnce) {
  PlaceHero(Vec3(0, 0, 5));
  tw.AdvanceSeconds(4.5f);
  ASSERT_TRUE(room->m_DoorLock->activeSelf());
  const int kills = tw.store().GetInt("Kill");
  FellGuardian();
  EXPECT_EQ(tw.store().GetInt("Kill"), kills + 1);
  EXPECT_EQ(tw.store().GetInt(GetParam().key), 1);
  tw.AdvanceSeconds(8.5f);  // the unlock scene
  EXPECT_FALSE(room->m_DoorLock->activeSelf());
  ASSERT_TRUE(room->m_OBJ->activeSelf());
  EXPECT_TRUE(room->m_Canvas->activeSelf()) << "the HUD is back";
  // Up to the chest and open it: its find is stored once; the chest offers nothing more.
  PlaceHero(Vec3(0, 0, -4));
  tw.StepFrames(2);
  tw.TapAction(platform::InputAction::kExamine);
  tw.AdvanceSeconds(2);
  EXPECT_EQ(tw.store().GetInt(GetParam().rewardKey), 1);
  EXPECT_FALSE(room->m_OBJ->CompareTag("Chest") || room->m_OBJ->CompareTag("NormalChest"));
  Walk(5, 3);
  EXPECT_GT(HeroInRoom().z, 8.5f) << "out through the open doorway";
}

TEST_P(MastiffCastleRooms, AReloadFindsTheRoomClearedWithItsChestOpened) {
  PlaceHero(Vec3(0, 0, 5));
  tw.AdvanceSeconds(4.5f);
  FellGuardian();
  tw.AdvanceSeconds(9);
  PlaceHero(Vec3(0, 0, -4));
  tw.StepFrames(2);
  tw.TapAction(platform::InputAction::kExamine);
  tw.AdvanceSeconds(2);
  Load();
  EXPECT_FALSE(room->m_MidleBoss->activeSelf());
  EXPECT_FALSE(room->m_Senser->activeSelf());
  EXPECT_FALSE(room->m_DoorLock->activeSelf());
  EXPECT_TRUE(room->m_OBJ->activeSelf());
  EXPECT_FALSE(room->m_OBJ->CompareTag("Chest") || room->m_OBJ->CompareTag("NormalChest"));
  PlaceHero(Vec3(0, 0, 6));
  tw.AdvanceSeconds(4);
  EXPECT_FALSE(room->InScene()) << "a cleared room never locks again";
}

// Leaving the castle while locked in (the return orb) arms the room anew, its guardian back at
// its post, the way in open.
TEST_P(MastiffCastleRooms, LeavingWhileLockedInArmsTheRoomAgain) {
  PlaceHero(Vec3(0, 0, 5));
  tw.AdvanceSeconds(4.5f);
  ASSERT_TRUE(room->m_DoorLock->activeSelf());
  platform::GameObject* castle = tw.scene().Find("MastiffArea");
  castle->SetActive(false);
  castle->SetActive(true);
  EXPECT_FALSE(room->m_DoorLock->activeSelf());
  EXPECT_TRUE(room->m_Senser->activeSelf());
  EXPECT_TRUE(room->m_MidleBoss->activeSelf());
  EXPECT_LT(glm::distance(room->m_MidleBoss->transform().position(), room->m_InitPos->position()), 0.01f);
}

// The castle left during the unlock scene (before its last step) keeps the room cleared: the
// guardian is gone for good and nobody is ever locked in with no guardian.
TEST_P(MastiffCastleRooms, LeavingDuringTheUnlockSceneKeepsTheRoomCleared) {
  PlaceHero(Vec3(0, 0, 5));
  tw.AdvanceSeconds(4.5f);
  FellGuardian();
  tw.AdvanceSeconds(2);
  ASSERT_TRUE(room->InScene());
  platform::GameObject* castle = tw.scene().Find("MastiffArea");
  castle->SetActive(false);
  castle->SetActive(true);
  EXPECT_FALSE(room->InScene());
  EXPECT_TRUE(room->m_Canvas->activeSelf());
  EXPECT_FALSE(room->m_MidleBoss->activeSelf());
  EXPECT_FALSE(room->m_Senser->activeSelf());
  EXPECT_FALSE(room->m_DoorLock->activeSelf());
  EXPECT_TRUE(room->m_OBJ->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(BothRooms, MastiffCastleRooms, ::testing::ValuesIn(kRooms),
                         [](const auto& param) { return std::string(param.param.room); });

}  // namespace
