#include "content/areas/CleaverDesertArea.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "boot/TextPair.hpp"
#include "content/areas/StartArea.hpp"
#include "content/hub/ZidodoArea.hpp"
#include "content/scenes/MainScene.hpp"
#include "dungeon/AxeBrakeObject.hpp"
#include "dungeon/ChestEventController.hpp"
#include "dungeon/HintBarMessage.hpp"
#include "enemies/BombManager.hpp"
#include "enemies/EnemyManager.hpp"
#include "hub/MainGateWindow.hpp"
#include "hub/MainMedalWindow.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/ui/MapTargetArrow.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "support/TestWorld.hpp"

namespace {
using content::CleaverDesertLayout;
using platform::GameObject;
using platform::Vec3;

class CleaverDesert : public ::testing::Test {
 protected:
  void Load(content::StartArea::Id start) {
    tw.world().AddService<content::StartArea>(content::StartArea{start});
    tw.LoadScene("Main", content::BuildMain);
    area = tw.scene().Find("CleaverArea");
    hero = &tw.scene().FindWithTag("Player")->transform();
  }
  testworld::TestWorld tw;
  GameObject* area = nullptr;
  platform::Transform* hero = nullptr;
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
  std::set<std::string> desertKinds, met;
  for (size_t kind = 8; kind <= 14; ++kind)
    desertKinds.insert(std::string(hub::MainMedalWindow::m_MonsterName[kind][boot::EN]));
  int groups = 0;
  for (const GameObject* child : area->children()) {
    const auto* manager = child->GetComponent<enemies::EnemyManager>();
    if (!manager) continue;
    ++groups;
    EXPECT_EQ(manager->m_Monsters.size(), 2u) << child->name();
    for (const platform::Ref<GameObject>& monster : manager->m_Monsters) {
      EXPECT_EQ(desertKinds.count(monster->name()), 1u) << monster->name() << " in " << child->name();
      met.insert(monster->name());
    }
  }
  EXPECT_GE(groups, 6);
  EXPECT_LE(groups, 10);
  EXPECT_EQ(met, desertKinds);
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
  EXPECT_GT(at.y, 0.9f);
  EXPECT_LT(at.y, 1.3f);
}

// Cheap to draw on a software renderer, as the forest is: the static desert merged per patch of
// the map, some hundred meshes the views cull, not thousands of parts.
TEST_F(CleaverDesert, IsAFewMergedMeshesOfModestSize) {
  Load(content::StartArea::Id::kDesert);
  std::vector<platform::MeshRenderer*> renderers;
  area->GetComponentsInChildren(renderers, true);
  int statics = 0;
  long long triangles = 0;
  for (const platform::MeshRenderer* r : renderers) {
    triangles += r->mesh->TriangleCount();
    const std::string& name = r->gameObject().name();
    if (name == "Props" || name == "Ground") ++statics;
  }
  std::printf("desert: %zu renderers (%d merged static), %lld triangles\n", renderers.size(), statics,
              triangles);
  EXPECT_LE(statics, 160);
  EXPECT_LE(triangles, 95000);
}

// The world map's desert card takes the hero down to the desert's entrance, its objective the
// axe's chest, its music the desert's.
TEST_F(CleaverDesert, TheWorldMapsJourneyLandsAtTheEntrance) {
  tw.store().SetInt("LANG", 1);
  Load(content::StartArea::Id::kHub);
  tw.AdvanceSeconds(0.5f);
  auto* mover = hero->gameObject().GetComponent<platform::CharacterController>();
  mover->SetEnabled(false);
  hero->SetPosition(content::ZidodoLayout::kGate + Vec3(0, 1.05f, -3));
  mover->SetEnabled(true);
  tw.AdvanceSeconds(0.1f);
  tw.TapAction(platform::InputAction::kExamine);
  ASSERT_TRUE(tw.scene().Find("GateWindow")->GetComponent<platform::WindowToggle>()->isOn());
  tw.PressButton("CrystalBtn");
  tw.AdvanceSeconds(0.75f);
  EXPECT_TRUE(area->activeInHierarchy());
  EXPECT_FALSE(tw.scene().Find("BaseArea")->activeInHierarchy());
  const Vec3 arrival = CleaverDesertLayout::kOrigin + CleaverDesertLayout::kArrival;
  const Vec3 at = hero->position();
  EXPECT_LT(glm::distance(Vec3(at.x, 0, at.z), arrival), 0.5f);
  auto* arrow = tw.scene().FindComponent<platform::MapTargetArrow>(true);
  ASSERT_NE(arrow->Target(), nullptr);
  EXPECT_EQ(arrow->Target()->name(), "Chest2");
  tw.AdvanceSeconds(1.0f);
  EXPECT_GT(hero->position().y, 0.9f) << "he stands on the sand, not in it";
  EXPECT_EQ(tw.scene().Find("HintBar")->GetComponent<dungeon::HintBarMessage>()->m_Mes->text(),
            std::string(dungeon::HintBarMessage::m_ClevarMes[0][1]));
}

}  // namespace
