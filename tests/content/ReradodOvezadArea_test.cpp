#include "content/areas/ReradodOvezadArea.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "content/areas/StartArea.hpp"
#include "content/scenes/MainScene.hpp"
#include "enemies/BombManager.hpp"
#include "enemies/EnemyManager.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "player/MainPlayerController.hpp"
#include "support/TestWorld.hpp"

namespace {
using content::ReradodOvezadLayout;
using platform::Vec3;

class ReradodOvezad : public ::testing::Test {
 protected:
  void SetUp() override {
    tw.world().AddService<content::StartArea>(content::StartArea{content::StartArea::Id::kForest});
    tw.LoadScene("Main", content::BuildMain);
    area = tw.scene().Find("CarbineArea");
    hero = &tw.scene().FindWithTag("Player")->transform();
  }
  testworld::TestWorld tw;
  platform::GameObject* area = nullptr;
  platform::Transform* hero = nullptr;
};

// Cheap to draw on a software renderer: the static forest is merged per patch of the map, some
// hundred and fifty meshes the views cull, not thousands of parts; its chests, switches and rocks
// come to some three thousand triangles more.
TEST_F(ReradodOvezad, IsAFewMergedMeshesOfModestSize) {
  std::vector<platform::MeshRenderer*> renderers;
  area->GetComponentsInChildren(renderers, true);
  int statics = 0;
  long long triangles = 0, boss = 0;
  auto ofBoss = [](const platform::GameObject* o) {
    while (o && !o->CompareTag("Boss")) o = o->parent();
    return o != nullptr;
  };
  for (const platform::MeshRenderer* r : renderers) {
    // The boss is a character with a model of its own, drawn only in its ring.
    (ofBoss(&r->gameObject()) ? boss : triangles) += r->mesh->TriangleCount();
    const std::string& name = r->gameObject().name();
    if (name == "Hedge" || name == "Woods" || name == "Props" || name == "Ground") ++statics;
  }
  std::printf("forest: %zu renderers (%d merged static), %lld triangles besides the boss's %lld\n",
              renderers.size(), statics, triangles, boss);
  EXPECT_LE(statics, 160);
  EXPECT_LE(triangles, 95000);
}

// The fog closes the view long before the paths end: from the entrance, the patches around the
// boss ring are left out of the frame while those round the hero are drawn; walking to the
// ring brings them back.
TEST_F(ReradodOvezad, PatchesBeyondTheFogAreNotDrawn) {
  std::vector<platform::MeshRenderer*> renderers;
  area->GetComponentsInChildren(renderers, true);
  auto drawn = [&](Vec3 near, bool wanted) {
    int count = 0;
    for (const platform::MeshRenderer* r : renderers) {
      const std::string& name = r->gameObject().name();
      if (name != "Woods" && name != "Hedge" && name != "Ground") continue;
      if (glm::distance(r->WorldBoundsCenter(), near) > 20) continue;
      EXPECT_EQ(r->enabled(), wanted) << name << " near " << near.x << "," << near.z;
      ++count;
    }
    EXPECT_GT(count, 0);
  };
  const Vec3 ring = ReradodOvezadLayout::kOrigin + ReradodOvezadLayout::kBossRing;
  tw.AdvanceSeconds(0.2f);
  drawn(hero->position(), true);
  drawn(ring, false);
  hero->SetPosition(ring + Vec3(0, 0.5f, 0));
  tw.AdvanceSeconds(0.5f);
  drawn(ring, true);
}

TEST_F(ReradodOvezad, HasItsGroupsMinesAndLandmarks) {
  int groups = 0;
  for (const platform::GameObject* child : area->children())
    if (child->GetComponent<enemies::EnemyManager>()) ++groups;
  EXPECT_GE(groups, 6);
  EXPECT_LE(groups, 10);
  EXPECT_NE(tw.scene().Find("MineField")->GetComponent<enemies::BombManager>(), nullptr);
  EXPECT_NE(tw.scene().Find("ReturnGateSpot"), nullptr);
  EXPECT_NE(tw.scene().Find("BossRing"), nullptr);
}

// Solid where it looks solid: running flat out in any direction from the entrance for a long
// while, the hero stays on the forest's floor, never through the hedges into the woods.
TEST_F(ReradodOvezad, TheHedgesHoldTheHeroOnTheWalkableGround) {
  const Vec3 start = hero->position();
  for (const platform::Vec2 stick : {platform::Vec2(0, -1), platform::Vec2(-1, 0), platform::Vec2(1, 0),
                                     platform::Vec2(-0.7f, -0.7f), platform::Vec2(0.7f, -0.7f)}) {
    hero->SetPosition(start);
    tw.AdvanceSeconds(0.2f);
    tw.HoldStick(stick);
    tw.AdvanceSeconds(6);
    tw.ReleaseStick();
    const Vec3 local = hero->position() - ReradodOvezadLayout::kOrigin;
    EXPECT_LT(glm::length(platform::Vec2(local.x, local.z - 2)), 12.5f)
        << "stick " << stick.x << "," << stick.y << " left the entrance clearing";
    EXPECT_GT(hero->position().y, 0.5f);
  }
}

}  // namespace
