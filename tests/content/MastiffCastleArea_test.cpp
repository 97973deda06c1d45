#include "content/areas/MastiffCastleArea.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "AreaChecks.hpp"
#include "CastleWalker.hpp"
#include "content/areas/MastiffCastlePuzzles.hpp"
#include "content/areas/StartArea.hpp"
#include "content/audio/MusicBank.hpp"
#include "content/scenes/MainScene.hpp"
#include "dungeon/HintBarMessage.hpp"
#include "enemies/EnemyManager.hpp"
#include "enemies/FireWallAttack.hpp"
#include "enemies/MainEnemyController.hpp"
#include "hub/MainGateWindow.hpp"
#include "platform/audio/MusicPlayer.hpp"
#include "platform/ui/MapTargetArrow.hpp"
#include "platform/ui/Text.hpp"
#include "support/TestWorld.hpp"

namespace {
using content::MastiffCastleLayout;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using L = MastiffCastleLayout;

class MastiffCastle : public areatest::AreaTest {
 protected:
  void Load(content::StartArea::Id start) { AreaTest::Load(start, "MastiffArea"); }
  void EmptyTheCastle(bool keepTheFire = false) { castletest::EmptyTheCastle(*area, keepTheFire); }
  void PutTheHeroAt(Vec3 local) { areatest::PutTheHeroAt(*hero, L::kOrigin + local + Vec3(0, 1.05f, 0)); }
  Vec3 Local() const { return castletest::Local(*hero); }
  bool WalkTo(Vec2 to, int maxFrames = 1200) { return castletest::WalkTo(tw, *hero, to, maxFrames); }
};

TEST_F(MastiffCastle, IsBuiltSwitchedOffWhileTheGameStartsInTheHub) {
  Load(content::StartArea::Id::kHub);
  ASSERT_NE(area, nullptr);
  EXPECT_FALSE(area->activeSelf());
  EXPECT_TRUE(tw.scene().Find("BaseArea")->activeInHierarchy());
}

// Six to ten groups, each of two monsters of the castle's common kinds, and every one of them met
// somewhere; the guardians (18, 21) and the boss (17) are not among them.
TEST_F(MastiffCastle, ItsGroupsHoldEveryCommonCastleKind) {
  Load(content::StartArea::Id::kCastle);
  areatest::ExpectPairedGroupsOf(*area, {16, 19, 20, 22, 23, 24, 25});
}

// Evil Mage and Boost Mage cast in the castle: beside the hero, each raises its "MagicEF" spell.
TEST_F(MastiffCastle, ItsCastersCastAtTheHero) {
  tw.store().SetInt("HP", 212);
  tw.store().SetInt("LV", 23);
  Load(content::StartArea::Id::kCastle);
  std::vector<enemies::MainEnemyController*> monsters;
  area->GetComponentsInChildren(monsters, true);
  std::set<int> casting;
  for (enemies::MainEnemyController* caster : monsters) {
    if (!caster->m_MagicAnimation || casting.count(caster->m_MonsterType)) continue;
    // The caster alone out in its group, the hero a few steps in front of it.
    auto* group = caster->gameObject().parent()->GetComponent<enemies::EnemyManager>();
    for (const platform::Ref<GameObject>& other : group->m_Monsters) other->SetActive(false);
    caster->gameObject().SetActive(true);
    areatest::PutTheHeroAt(*hero, caster->transform().position() + Vec3(0, 1.1f, -2.2f));
    GameObject* spell = caster->gameObject().FindChild("MagicEF");
    ASSERT_NE(spell, nullptr) << caster->gameObject().name();
    for (int frame = 0; frame < 400 && !spell->activeSelf(); ++frame) tw.StepFrames(1);
    if (spell->activeSelf()) casting.insert(caster->m_MonsterType);
    caster->gameObject().SetActive(false);
  }
  EXPECT_EQ(casting, (std::set<int>{20, 25}));
}

// Started there, the hero lands on the flagstones of the outer ward, not through them.
TEST_F(MastiffCastle, TheHeroStandsOnTheGroundAtTheArrival) {
  Load(content::StartArea::Id::kCastle);
  EXPECT_TRUE(area->activeInHierarchy());
  EXPECT_FALSE(tw.scene().Find("BaseArea")->activeInHierarchy());
  tw.AdvanceSeconds(1.5f);
  const Vec3 at = Local();
  EXPECT_LT(glm::distance(Vec2(at.x, at.z), Vec2(L::kArrival.x, L::kArrival.z)), 0.5f);
  EXPECT_NEAR(at.y, 0.8f, 0.05f) << "his feet, 0.8 below him, on the ground";
  EXPECT_EQ(tw.scene().Find("BGM")->GetComponent<platform::MusicPlayer>()->clip,
            &content::MusicBank::Of(tw.world()).Clip(content::Music::kMastiffCastle));
}

// The guarded rooms' footprints and the throne hall's are left empty: they bring their own stone.
TEST_F(MastiffCastle, LeavesTheRoomsAndTheThroneHallToThemselves) {
  using Plan = content::MastiffCastlePlan;
  for (const Vec3 room : {L::kGolemRoom, L::kBoxRoom})
    for (float dz = -L::kRoomHalfSize + 0.5f; dz < L::kRoomHalfSize; dz += 1)
      for (float dx = -L::kRoomHalfSize + 0.5f; dx < L::kRoomHalfSize; dx += 1)
        EXPECT_EQ(Plan::Under(Vec2(room.x + dx, room.z + dz)), ' ') << room.x + dx << ", " << room.z + dz;
  EXPECT_EQ(Plan::Under(Vec2(0, L::kThroneHallDoor.z + 0.5f)), ' ');
  // The doorways open onto the castle's floor.
  EXPECT_TRUE(Plan::IsFloor(Plan::Under(Vec2(-L::kGolemRoom.x - L::kRoomHalfSize - 0.5f, L::kGolemRoom.z))));
  EXPECT_TRUE(Plan::IsFloor(Plan::Under(Vec2(L::kGolemRoom.x + L::kRoomHalfSize + 0.5f, L::kGolemRoom.z))));
  EXPECT_TRUE(Plan::IsFloor(Plan::Under(Vec2(L::kBoxRoom.x - L::kRoomHalfSize - 0.5f, L::kBoxRoom.z))));
  for (float x = -L::kThroneHallDoorHalfWidth + 0.5f; x < L::kThroneHallDoorHalfWidth; x += 1)
    EXPECT_TRUE(Plan::IsFloor(Plan::Under(Vec2(x, L::kThroneHallDoor.z - 0.5f)))) << x;
}

// With the court's door open and the bridge raised, the hero walks from the gate through the
// bailey and the court to both guarded rooms' doorways, round the mural and over the bridge to the
// throne hall's doorway.
TEST_F(MastiffCastle, TheCourtLeadsToBothRoomsAndTheThroneHall) {
  tw.store().SetInt("Door0", 1);
  tw.store().SetInt(std::string(content::MastiffCastlePuzzleLayout::kKey), 1);
  Load(content::StartArea::Id::kCastle);
  EmptyTheCastle();
  tw.AdvanceSeconds(1.5f);  // the bridge comes up into place
  const std::vector<Vec2> way{{0, 30}, {0, 60}, {0, 70},  {-25.6f, 70}, {0, 70},    {25.6f, 70},
                              {0, 70}, {0, 88}, {-8, 88}, {-8, 95},     {0, 95.5f}, {0, 113.6f}};
  for (const Vec2 point : way) ASSERT_TRUE(WalkTo(point)) << "stopped at " << Local().x << ", " << Local().z;
  EXPECT_GT(Local().y, 0.5f) << "on the bridge's level, not in the moat";
}

// Shut, the court's door keeps the hero in the bailey.
TEST_F(MastiffCastle, TheCourtsDoorBarsTheWayUntilOpened) {
  Load(content::StartArea::Id::kCastle);
  EmptyTheCastle();
  tw.AdvanceSeconds(0.5f);
  ASSERT_TRUE(WalkTo({0, 45}));
  EXPECT_FALSE(WalkTo({0, 56}, 300));
  EXPECT_LT(Local().z, L::kCourtDoor.z);
}

// Before the puzzle is solved the moat stops the way: a hero who walks on drops onto its floor,
// and walks out again up the ramp on its near side.
TEST_F(MastiffCastle, TheMoatStopsTheWayUntilTheBridgeRises) {
  tw.store().SetInt("Door0", 1);
  Load(content::StartArea::Id::kCastle);
  EmptyTheCastle();
  tw.AdvanceSeconds(0.5f);
  for (const Vec2 point : {Vec2(0, 88), Vec2(-8, 88), Vec2(-8, 95), Vec2(0, 95.5f)})
    ASSERT_TRUE(WalkTo(point));
  EXPECT_FALSE(WalkTo({0, 113}, 400));
  EXPECT_LT(Local().z, L::kMoatFar);
  EXPECT_LT(Local().y, 1 - L::kMoatDepth + 0.5f) << "down in the moat";
  ASSERT_TRUE(WalkTo({4.2f, 102}));
  ASSERT_TRUE(WalkTo({4.2f, 94}));
  EXPECT_GT(Local().y, 0.5f) << "back up on the hall's floor";
}

// The east corridor's fire walls burn on a beat a walker can keep: waiting by each until its
// flames die, the hero walks through both unburnt. Standing in one, he is burnt.
TEST_F(MastiffCastle, TheFireWallsLetAWalkerThroughBetweenTheirBurns) {
  tw.store().SetInt("LV", 23);
  tw.store().SetInt("HP", 212);
  Load(content::StartArea::Id::kCastle);
  EmptyTheCastle(true);
  PutTheHeroAt(Vec3(34, 0, 22));
  tw.AdvanceSeconds(0.5f);
  std::vector<enemies::FireWallAttack*> walls;
  area->GetComponentsInChildren(walls, true);
  int crossed = 0;
  for (enemies::FireWallAttack* wall : walls) {
    const Vec3 at = wall->transform().position() - L::kOrigin;
    if (at.x < 30) continue;  // the inner court's
    ASSERT_TRUE(WalkTo({at.x, at.z - 2.5f}));
    for (int frame = 0; frame < 500 && !wall->m_FireStart; ++frame) tw.StepFrames(1);
    for (int frame = 0; frame < 500 && wall->m_FireStart; ++frame) tw.StepFrames(1);
    ASSERT_TRUE(WalkTo({at.x, at.z + 2.5f}));
    EXPECT_EQ(tw.store().GetInt("HP", 0), 212) << "crossing the wall at z " << at.z;
    ++crossed;
  }
  EXPECT_EQ(crossed, 2);
  const Vec3 last = walls.front()->transform().position() - L::kOrigin;
  ASSERT_TRUE(WalkTo({last.x, last.z}));
  tw.AdvanceSeconds(6);
  EXPECT_LT(tw.store().GetInt("HP", 0), 212);
}

// Cheap to draw on a software renderer, as the forest and the desert are: the static castle merged
// per patch of the plan, some dozens of meshes the views cull, not thousands of parts.
TEST_F(MastiffCastle, IsAFewMergedMeshesOfModestSize) {
  Load(content::StartArea::Id::kCastle);
  const areatest::DrawLoad load = areatest::DrawLoadOf(*area, {"Masonry"});
  std::printf("castle: %zu renderers (%d merged static), %lld triangles\n", load.renderers, load.merged,
              load.triangles);
  EXPECT_LE(load.merged, 80);
  EXPECT_LE(load.renderers, 400u);
  EXPECT_LE(load.triangles, 95000);
}

// The world map's castle card takes the hero down to the castle's entrance, the map's arrow to the
// throne hall, the hint bar to the castle's row; once the Hell Knight is beaten, the arrow points
// at the bag's chest instead.
TEST_F(MastiffCastle, TheWorldMapsJourneyLandsAtTheEntrance) {
  tw.store().SetInt("LANG", 1);
  Load(content::StartArea::Id::kHub);
  tw.AdvanceSeconds(0.5f);
  ASSERT_NO_FATAL_FAILURE(areatest::TravelByTheWorldMap(tw, *hero, "CastleBtn"));
  EXPECT_TRUE(area->activeInHierarchy());
  EXPECT_FALSE(tw.scene().Find("BaseArea")->activeInHierarchy());
  EXPECT_LT(glm::distance(Vec2(Local().x, Local().z), Vec2(L::kArrival.x, L::kArrival.z)), 0.5f);
  auto* arrow = tw.scene().FindComponent<platform::MapTargetArrow>(true);
  ASSERT_NE(arrow->Target(), nullptr);
  EXPECT_EQ(arrow->Target()->name(), "ThroneHallTarget");
  tw.AdvanceSeconds(1.0f);
  EXPECT_NEAR(hero->position().y, 0.8f, 0.05f) << "he stands on the ground";
  EXPECT_EQ(tw.scene().Find("HintBar")->GetComponent<dungeon::HintBarMessage>()->m_Mes->text(),
            std::string(dungeon::HintBarMessage::m_MastiffMes[0][1]));
  EXPECT_EQ(tw.scene().Find("BGM")->GetComponent<platform::MusicPlayer>()->clip,
            &content::MusicBank::Of(tw.world()).Clip(content::Music::kMastiffCastle));

  tw.store().SetInt("BossEnd2", 1);
  auto* map = tw.scene().FindComponent<hub::MainGateWindow>(true);
  EXPECT_EQ(map->ArrowTarget(3)->name(), "BagChestTarget");
}

}  // namespace
