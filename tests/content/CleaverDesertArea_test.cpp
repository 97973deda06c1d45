#include "content/areas/CleaverDesertArea.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "AreaChecks.hpp"
#include "content/areas/StartArea.hpp"
#include "content/scenes/MainScene.hpp"
#include "dungeon/AxeBrakeObject.hpp"
#include "dungeon/ChestEventController.hpp"
#include "dungeon/HintBarMessage.hpp"
#include "enemies/BombManager.hpp"
#include "enemies/EnemyManager.hpp"
#include "platform/ui/MapTargetArrow.hpp"
#include "platform/ui/Text.hpp"
#include "support/TestWorld.hpp"

namespace {
using content::CleaverDesertLayout;
using platform::GameObject;
using platform::Vec3;

class CleaverDesert : public areatest::AreaTest {
 protected:
  void Load(content::StartArea::Id start) { AreaTest::Load(start, "CleaverArea"); }
};

TEST_F(CleaverDesert, IsBuiltSwitchedOffWhileTheGameStartsInTheHub) {
  Load(content::StartArea::Id::kHub);
  ASSERT_NE(area, nullptr);
  EXPECT_FALSE(area->activeSelf());
  EXPECT_TRUE(tw.scene().Find("BaseArea")->activeInHierarchy());
}

// Six to ten groups, each of two monsters of the desert's kinds, and every one of the kinds 8..14
// met somewhere.
TEST_F(CleaverDesert, ItsGroupsHoldEveryDesertKind) {
  Load(content::StartArea::Id::kDesert);
  areatest::ExpectPairedGroupsOf(*area, {8, 9, 10, 11, 12, 13, 14});
}

TEST_F(CleaverDesert, HasItsMinesAxeChestFenceAndArena) {
  Load(content::StartArea::Id::kDesert);
  const GameObject* field = area->FindChild("MineField");
  ASSERT_NE(field, nullptr);
  EXPECT_GE(field->GetComponent<enemies::BombManager>()->m_Bombs.size(), 4u);
  const GameObject* chest = area->FindChild("Chest2");
  ASSERT_NE(chest, nullptr);
  const auto* axe = chest->GetComponent<dungeon::ChestEventController>();
  EXPECT_EQ(axe->m_ChestItem, 2);
  EXPECT_EQ(axe->m_AreaTgt, &area->FindChild("BossArena")->transform()) << "then the map leads to the arena";
  const GameObject* fence = area->FindChild("AxeFence");
  ASSERT_NE(fence, nullptr);
  EXPECT_NE(fence->GetComponent<dungeon::AxeBrakeObject>(), nullptr);
  EXPECT_NE(area->FindChild("ReturnGateSpot")->FindChild("ExitGate"), nullptr);
}

// Started there, the hero lands on the sand at the entrance, not through it, and stays there.
TEST_F(CleaverDesert, TheHeroStandsOnTheGroundAtTheArrival) {
  Load(content::StartArea::Id::kDesert);
  EXPECT_TRUE(area->activeInHierarchy());
  EXPECT_FALSE(tw.scene().Find("BaseArea")->activeInHierarchy());
  tw.AdvanceSeconds(1.5f);
  const Vec3 arrival = CleaverDesertLayout::kOrigin + CleaverDesertLayout::kArrival;
  const Vec3 at = hero->position();
  EXPECT_LT(glm::distance(Vec3(at.x, 0, at.z), Vec3(arrival.x, 0, arrival.z)), 0.5f);
  EXPECT_NEAR(at.y, 0.8f, 0.05f) << "his feet, 0.8 below him, on the ground";
}

// Cheap to draw on a software renderer, as the forest is: the static desert merged per patch of
// the map, some hundred meshes the views cull, not thousands of parts.
TEST_F(CleaverDesert, IsAFewMergedMeshesOfModestSize) {
  Load(content::StartArea::Id::kDesert);
  const areatest::DrawLoad load = areatest::DrawLoadOf(*area, {"Props", "Ground"});
  std::printf("desert: %zu renderers (%d merged static), %lld triangles\n", load.renderers, load.merged,
              load.triangles);
  EXPECT_LE(load.merged, 160);
  EXPECT_LE(load.triangles, 95000);
}

// The world map's desert card takes the hero down to the desert's entrance, its objective the
// axe's chest, its music the desert's.
TEST_F(CleaverDesert, TheWorldMapsJourneyLandsAtTheEntrance) {
  tw.store().SetInt("LANG", 1);
  Load(content::StartArea::Id::kHub);
  tw.AdvanceSeconds(0.5f);
  ASSERT_NO_FATAL_FAILURE(areatest::TravelByTheWorldMap(tw, *hero, "CrystalBtn"));
  EXPECT_TRUE(area->activeInHierarchy());
  EXPECT_FALSE(tw.scene().Find("BaseArea")->activeInHierarchy());
  const Vec3 arrival = CleaverDesertLayout::kOrigin + CleaverDesertLayout::kArrival;
  const Vec3 at = hero->position();
  EXPECT_LT(glm::distance(Vec3(at.x, 0, at.z), arrival), 0.5f);
  auto* arrow = tw.scene().FindComponent<platform::MapTargetArrow>(true);
  ASSERT_NE(arrow->Target(), nullptr);
  EXPECT_EQ(arrow->Target()->name(), "Chest2");
  tw.AdvanceSeconds(1.0f);
  EXPECT_NEAR(hero->position().y, 0.8f, 0.05f) << "he stands on the sand, not in it";
  EXPECT_EQ(tw.scene().Find("HintBar")->GetComponent<dungeon::HintBarMessage>()->m_Mes->text(),
            std::string(dungeon::HintBarMessage::m_ClevarMes[0][1]));
}

// The canyon sets out from the oasis pool: once its first cliffs stood so near the pool that the
// two shut its mouth, and the way to the arena was cut. Coming in from the ruins, the hero walks
// round the pool's east side into the canyon.
TEST_F(CleaverDesert, ThePoolAndTheCanyonsFirstCliffsDoNotShutItsMouth) {
  Load(content::StartArea::Id::kDesert);
  for (GameObject* child : area->children())  // the monsters keep away: only the sand and stone count
    if (child->GetComponent<enemies::EnemyManager>()) child->SetActive(false);
  const Vec3 origin = CleaverDesertLayout::kOrigin;
  areatest::PutTheHeroAt(*hero, origin + Vec3(-9, 1.05f, 46));
  tw.StepFrames(2);
  // Past the pool's north-east corner, then up the canyon's middle beyond its first cliffs.
  constexpr std::array kWay{platform::Vec2(-11, 52), platform::Vec2(-12, 57), platform::Vec2(-13.3f, 62)};
  for (const platform::Vec2 target : kWay) {
    for (int step = 0; step < 40; ++step) {
      const Vec3 at = hero->position() - origin;
      const platform::Vec2 to = target - platform::Vec2(at.x, at.z);
      if (glm::length(to) < 0.4f) break;
      tw.HoldStick(glm::normalize(to));
      tw.AdvanceSeconds(0.1f);
    }
  }
  tw.ReleaseStick();
  const Vec3 at = hero->position() - origin;
  EXPECT_LT(glm::distance(platform::Vec2(at.x, at.z), kWay.back()), 1.0f)
      << "stopped at (" << at.x << ", " << at.z << ")";
}

}  // namespace
