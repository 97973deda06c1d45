#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "boot/TextPair.hpp"
#include "content/areas/StartArea.hpp"
#include "content/hub/ZidodoArea.hpp"
#include "content/scenes/MainScene.hpp"
#include "enemies/EnemyManager.hpp"
#include "hub/MainMedalWindow.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "support/TestWorld.hpp"

// The checks every field area's tests make: the area loaded in Main, its groups, its draw load,
// the hero carried there by the world map.
namespace areatest {

// Main started in `start`, with the area named `areaName` and the hero at hand.
class AreaTest : public ::testing::Test {
 protected:
  void Load(content::StartArea::Id start, const char* areaName) {
    tw.world().AddService<content::StartArea>(content::StartArea{start});
    tw.LoadScene("Main", content::BuildMain);
    area = tw.scene().Find(areaName);
    hero = &tw.scene().FindWithTag("Player")->transform();
  }
  testworld::TestWorld tw;
  platform::GameObject* area = nullptr;
  platform::Transform* hero = nullptr;
};

// Sets the hero down at `position` (world space) without his mover sweeping him there.
inline void PutTheHeroAt(platform::Transform& hero, platform::Vec3 position) {
  auto* mover = hero.gameObject().GetComponent<platform::CharacterController>();
  mover->SetEnabled(false);
  hero.SetPosition(position);
  mover->SetEnabled(true);
}

// Six to ten groups, each of two monsters of the area's `kinds` (monster numbers), and every kind
// met somewhere.
inline void ExpectPairedGroupsOf(const platform::GameObject& area, std::initializer_list<size_t> kinds) {
  std::set<std::string> wanted, met;
  for (const size_t kind : kinds)
    wanted.insert(std::string(hub::MainMedalWindow::m_MonsterName[kind][boot::EN]));
  int groups = 0;
  for (const platform::GameObject* child : area.children()) {
    const auto* manager = child->GetComponent<enemies::EnemyManager>();
    if (!manager) continue;
    ++groups;
    EXPECT_EQ(manager->m_Monsters.size(), 2u) << child->name();
    for (const platform::Ref<platform::GameObject>& monster : manager->m_Monsters) {
      EXPECT_EQ(wanted.count(monster->name()), 1u) << monster->name() << " in " << child->name();
      met.insert(monster->name());
    }
  }
  EXPECT_GE(groups, 6);
  EXPECT_LE(groups, 10);
  EXPECT_EQ(met, wanted);
}

struct DrawLoad {
  size_t renderers = 0;
  int merged = 0;  // renderers of the merged static patches
  long long triangles = 0;
};

// What the area gives the renderer; `mergedNames` names the merged patches' objects.
inline DrawLoad DrawLoadOf(const platform::GameObject& area,
                           std::initializer_list<std::string_view> mergedNames) {
  std::vector<platform::MeshRenderer*> renderers;
  area.GetComponentsInChildren(renderers, true);
  DrawLoad load{renderers.size(), 0, 0};
  for (const platform::MeshRenderer* r : renderers) {
    load.triangles += r->mesh->TriangleCount();
    for (const std::string_view name : mergedNames)
      if (r->gameObject().name() == name) ++load.merged;
  }
  return load;
}

// From the hub, the hero examines the world map's gate and taps the card `button`.
inline void TravelByTheWorldMap(testworld::TestWorld& tw, platform::Transform& hero, const char* button) {
  PutTheHeroAt(hero, content::ZidodoLayout::kGate + platform::Vec3(0, 1.05f, -3));
  tw.AdvanceSeconds(0.1f);
  tw.TapAction(platform::InputAction::kExamine);
  ASSERT_TRUE(tw.scene().Find("GateWindow")->GetComponent<platform::WindowToggle>()->isOn());
  tw.PressButton(button);
  tw.AdvanceSeconds(0.75f);
}

}  // namespace areatest
