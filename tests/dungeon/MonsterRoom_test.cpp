#include "dungeon/MonsterRoom.hpp"

#include <gtest/gtest.h>

#include "dungeon/DungeonRig.hpp"
#include "dungeon/MonsterRoomSenser.hpp"
#include "enemies/MonsterRig.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/render/VirtualCamera.hpp"
#include "platform/ui/WindowToggle.hpp"

namespace {
using platform::Vec3;
constexpr Vec3 kRoom{30, 0, 0};

// A room in an area of its own, with its review window; the hero starts outside it.
struct RoomRig {
  void Build(bool review = false) {
    rig.Build(tw, [&](platform::Scene& s) {
      area = &s.CreateObject("Castle");
      platform::GameObject& o = s.CreateObject("MonsterRoom", area);
      o.transform().SetPosition(kRoom);
      room = &o.AddComponent<dungeon::MonsterRoom>();
      room->m_MidleBoss = &s.CreateObject("Guardian", &o);
      room->m_InitPos = &s.CreateObject("GuardianPost", &o).transform();
      room->m_InitPos->SetPosition(kRoom + Vec3(0, 0, 4));
      room->m_MidleBoss->transform().SetPosition(room->m_InitPos->position());
      room->m_DoorLock = &s.CreateObject("Barrier", &o);
      room->m_Senser = &s.CreateObject("EntrySenser", &o);
      auto& entry = room->m_Senser->AddComponent<platform::BoxCollider>();
      entry.isTrigger = true;
      entry.size = Vec3(4, 3, 4);
      sensor = &room->m_Senser->AddComponent<dungeon::MonsterRoomSenser>();
      sensor->m_Mng = [this] { ++timerStops; };
      room->m_OBJ = &s.CreateObject("Reward", &o);
      room->m_key = "Room0";
      room->m_VCam = &s.CreateObject("DoorVC", &o).AddComponent<platform::VirtualCamera>();
      room->m_VCam2 = &s.CreateObject("RewardVC", &o).AddComponent<platform::VirtualCamera>();
      room->m_VCam->priority = room->m_VCam2->priority = 0;
      room->m_Canvas = rig.hud;
      room->m_Review = review;
      platform::GameObject& w = s.CreateObject("ReviewWindow");
      reviewWindow = &w.AddComponent<platform::WindowToggle>();
      reviewWindow->windowName = "ReviewWindow";
    });
    tw.StepFrames(1);
  }
  void PlaceHero(Vec3 at) {
    auto* mover = rig.hero.hero->GetComponent<platform::CharacterController>();
    mover->SetEnabled(false);
    rig.hero.hero->transform().SetPosition(at);
    mover->SetEnabled(true);
  }
  void Enter() {
    PlaceHero(kRoom);
    tw.StepFrames(1);
  }
  // Playable: the HUD on, no scene camera above the hero's, the hero free to be hurt and act.
  void ExpectPlayable() const {
    EXPECT_TRUE(rig.hud->activeSelf());
    EXPECT_EQ(room->m_VCam->priority, 0);
    EXPECT_EQ(room->m_VCam2->priority, 0);
    EXPECT_FALSE(rig.hero.pc->m_EventOn);
    EXPECT_FALSE(room->InScene());
  }
  void ExpectCleared() {
    EXPECT_EQ(tw.store().GetInt("Room0"), 1);
    EXPECT_FALSE(room->m_MidleBoss->activeSelf());
    EXPECT_TRUE(room->m_OBJ->activeSelf());
    EXPECT_FALSE(room->m_Senser->activeSelf());
    EXPECT_FALSE(room->m_DoorLock->activeSelf());
  }
  // The guardian's death animation ends: it switches itself off and tells its room.
  void Fell() {
    room->m_MidleBoss->SetActive(false);
    room->PUB_UnLock();
  }
  void LeaveAndComeBack() {
    area->SetActive(false);
    tw.StepFrames(1);
    area->SetActive(true);
    tw.StepFrames(1);
  }

  testworld::TestWorld tw;
  dungeontest::DungeonRig rig;
  platform::GameObject* area = nullptr;
  dungeon::MonsterRoom* room = nullptr;
  dungeon::MonsterRoomSenser* sensor = nullptr;
  platform::WindowToggle* reviewWindow = nullptr;
  int timerStops = 0;
};

class Room : public ::testing::Test, public RoomRig {};

TEST_F(Room, AnArmedRoomShowsItsGuardianAndHidesItsReward) {
  Build();
  EXPECT_TRUE(room->m_MidleBoss->activeSelf());
  EXPECT_FALSE(room->m_OBJ->activeSelf());
  EXPECT_FALSE(room->m_DoorLock->activeSelf());
  EXPECT_TRUE(room->m_Senser->activeSelf());
}

TEST_F(Room, SteppingInLocksTheDoorInAScene) {
  Build();
  Enter();
  EXPECT_EQ(timerStops, 1) << "the timer switch's countdown is stopped";
  EXPECT_FALSE(room->m_Senser->activeSelf());
  EXPECT_FALSE(rig.hud->activeSelf());
  EXPECT_TRUE(rig.hero.pc->m_EventOn) << "the hero is held while the HUD is away";
  EXPECT_EQ(room->m_VCam->priority, dungeon::MonsterRoom::kSceneCamera);
  tw.AdvanceSeconds(1.9f);
  EXPECT_FALSE(room->m_DoorLock->activeSelf());
  tw.AdvanceSeconds(0.2f);
  EXPECT_TRUE(room->m_DoorLock->activeSelf());
  tw.AdvanceSeconds(1.0f);
  EXPECT_EQ(room->m_VCam->priority, 0);
  EXPECT_FALSE(rig.hud->activeSelf());
  tw.AdvanceSeconds(1.0f);
  ExpectPlayable();
  EXPECT_TRUE(room->m_DoorLock->activeSelf()) << "locked in with the guardian";
}

TEST_F(Room, TheGuardiansFallOpensTheRoomShowsTheRewardAndAsksForAReview) {
  Build(true);
  Enter();
  tw.AdvanceSeconds(4.1f);
  Fell();
  EXPECT_EQ(tw.store().GetInt("Room0"), 1) << "stored at once";
  EXPECT_FALSE(rig.hud->activeSelf());
  EXPECT_TRUE(rig.hero.pc->m_EventOn);
  const struct {
    float at;  // seconds after the fall
    int rewardCam, doorCam;
    bool reward, barrier, hud;
  } timeline[] = {{0.9f, 0, 0, false, true, false},  {1.1f, 50, 0, false, true, false},
                  {3.1f, 50, 0, true, true, false},  {4.1f, 0, 50, true, true, false},
                  {6.1f, 0, 50, true, false, false}, {7.1f, 0, 0, true, false, false},
                  {8.1f, 0, 0, true, false, true}};
  float now = 0;
  for (const auto& t : timeline) {
    tw.AdvanceSeconds(t.at - now);
    now = t.at;
    SCOPED_TRACE(t.at);
    EXPECT_EQ(room->m_VCam2->priority, t.rewardCam);
    EXPECT_EQ(room->m_VCam->priority, t.doorCam);
    EXPECT_EQ(room->m_OBJ->activeSelf(), t.reward);
    EXPECT_EQ(room->m_DoorLock->activeSelf(), t.barrier);
    EXPECT_EQ(rig.hud->activeSelf(), t.hud);
  }
  ExpectPlayable();
  EXPECT_FALSE(reviewWindow->isOn());
  tw.AdvanceSeconds(1.0f);
  EXPECT_TRUE(reviewWindow->isOn()) << "9 s after the fall";
}

TEST_F(Room, AClearedRoomLeftAndEnteredAgainStaysOpen) {
  Build();
  Enter();
  tw.AdvanceSeconds(4.1f);
  Fell();
  tw.AdvanceSeconds(8.1f);
  LeaveAndComeBack();
  ExpectCleared();
  Enter();
  ExpectPlayable();
}

// A guardian felled before the hero stepped in used to leave the entry sensor armed: walking in
// later locked him in with nobody to open the door.
TEST_F(Room, AGuardianFelledFromOutsideLeavesNoArmedSensor) {
  Build();
  Fell();
  tw.AdvanceSeconds(8.1f);
  Enter();
  room->PUB_Lock();
  ExpectPlayable();
  ExpectCleared();
}

// Leaving the area during the unlock scene used to arm the room again with its guardian dead.
TEST_F(Room, LeavingDuringTheUnlockSceneKeepsTheRoomCleared) {
  Build();
  Enter();
  tw.AdvanceSeconds(4.1f);
  Fell();
  tw.AdvanceSeconds(2.0f);
  LeaveAndComeBack();
  ExpectCleared();
  ExpectPlayable();
  Enter();
  ExpectPlayable();
  EXPECT_FALSE(room->m_DoorLock->activeSelf());
}

// A scene cut short (the return orb or a retry leave the area; the hero dies as the guardian
// falls) leaves the HUD, the cameras and the hero playable.
TEST(RoomScene, AnInterruptedSceneLeavesTheGamePlayable) {
  const struct {
    const char* what;
    bool unlock;       // the unlock scene, else the lock scene
    float leaveAfter;  // seconds into the scene; negative: the area is not left
    bool heroDead;     // the hero is dying when the scene would start
    bool cleared;
  } cases[] = {
      {"the area left as the barrier comes down", false, 1.0f, false, false},
      {"the area left as the barrier is up", false, 3.5f, false, false},
      {"the area left as the reward shows", true, 3.5f, false, true},
      {"the area left as the barrier lifts", true, 6.5f, false, true},
      {"the hero dying as he steps in", false, -1, true, false},
      {"the hero dying as the guardian falls", true, -1, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RoomRig r;
    r.Build();
    if (c.unlock) {
      r.Enter();
      r.tw.AdvanceSeconds(4.1f);
    }
    r.rig.hero.pc->m_GameOver = c.heroDead;
    if (c.unlock) {
      r.Fell();
    } else {
      r.Enter();
    }
    if (c.leaveAfter >= 0) {
      r.tw.AdvanceSeconds(c.leaveAfter);
      r.area->SetActive(false);
      r.tw.StepFrames(1);
      r.ExpectPlayable();
      r.PlaceHero(Vec3(0));  // taken home
      r.area->SetActive(true);
      r.tw.StepFrames(1);
    }
    r.ExpectPlayable();
    r.tw.AdvanceSeconds(9);
    r.ExpectPlayable();
    EXPECT_EQ(r.room->IsCleared(), c.cleared);
    if (c.cleared) r.ExpectCleared();
    if (!c.cleared && c.leaveAfter >= 0) {
      EXPECT_TRUE(r.room->m_Senser->activeSelf()) << "armed again";
      EXPECT_FALSE(r.room->m_DoorLock->activeSelf());
      EXPECT_EQ(r.room->m_MidleBoss->transform().position(), r.room->m_InitPos->position());
    }
  }
}

}  // namespace

namespace {

// A real guardian (a monster whose owner is its room): the end of its death animation opens the
// room instead of telling a respawn group, and pays the hero as any monster does.
TEST(RoomGuardian, TheEndOfItsDeathAnimationOpensItsRoom) {
  testworld::TestWorld tw;
  monstertest::MonsterRig rig(tw);
  dungeon::MonsterRoom* room = nullptr;
  monstertest::Monster* guardian = nullptr;
  rig.Build([&](platform::Scene& s, monstertest::MonsterRig& r) {
    platform::GameObject& o = s.CreateObject("MonsterRoom");
    o.transform().SetPosition(Vec3(20, 0, 0));
    room = &o.AddComponent<dungeon::MonsterRoom>();
    // The rig files its monsters with a group; this one's owner is the room.
    platform::GameObject& unused = s.CreateObject("UnusedGroup");
    unused.SetActive(false);
    monstertest::Group post{&o, &unused.AddComponent<enemies::EnemyManager>(), {}};
    guardian = &r.AddMonster(s, post, [](enemies::MainEnemyController& c) { c.m_MonsterRoom = true; });
    room->m_MidleBoss = guardian->root;
    room->m_InitPos = &s.CreateObject("Post", &o).transform();
    room->m_DoorLock = &s.CreateObject("Barrier", &o);
    room->m_Senser = &s.CreateObject("EntrySenser", &o);
    room->m_Senser->AddComponent<dungeon::MonsterRoomSenser>();
    room->m_OBJ = &s.CreateObject("Reward", &o);
    room->m_key = "Room1";
    room->m_VCam = &s.CreateObject("DoorVC", &o).AddComponent<platform::VirtualCamera>();
    room->m_VCam2 = &s.CreateObject("RewardVC", &o).AddComponent<platform::VirtualCamera>();
    room->m_Canvas = &s.CreateObject("HUD");
  });
  tw.StepFrames(1);
  ASSERT_TRUE(guardian->root->activeSelf());
  while (!guardian->con->m_DeathFlag)
    guardian->con->PUB_DamegeHit(1000, enemies::MainEnemyController::kHammerHit);
  guardian->con->ANM_DieEnd();
  EXPECT_EQ(tw.store().GetInt("Room1"), 1);
  EXPECT_FALSE(room->m_Senser->activeSelf());
  EXPECT_TRUE(room->InScene());
  EXPECT_GT(rig.pc().m_GOLD, 0) << "paid as any monster";
  tw.AdvanceSeconds(8.1f);
  EXPECT_TRUE(room->m_OBJ->activeSelf());
  EXPECT_FALSE(room->InScene());
}

}  // namespace
