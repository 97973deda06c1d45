#include "content/areas/ReradodOvezadArea.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "content/areas/StartArea.hpp"
#include "content/scenes/MainScene.hpp"
#include "enemies/BombManager.hpp"
#include "enemies/EnemyManager.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/RenderSettings.hpp"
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

// The forest's shadows are baked into its colours; a shadow map there cost a third of a fight's
// frame.
TEST_F(ReradodOvezad, DrawsNoShadowMap) {
  const auto* settings = area->GetComponent<platform::RenderSettings>();
  ASSERT_NE(settings, nullptr);
  EXPECT_FALSE(settings->values.shadows);
}

// The colour of the ground triangle under the world point `at` (seen from above).
std::optional<platform::Vec4> GroundColourAt(const platform::GameObject& area, Vec3 at) {
  std::vector<platform::MeshRenderer*> renderers;
  area.GetComponentsInChildren(renderers, true);
  const platform::Vec2 p(at.x, at.z);
  for (const platform::MeshRenderer* r : renderers) {
    if (r->gameObject().name() != "Ground") continue;
    const auto& vertices = r->mesh->vertices();
    const auto& indices = r->mesh->indices();
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
      platform::Vec2 c[3];
      for (size_t k = 0; k < 3; ++k) {
        const Vec3 w = r->transform().TransformPoint(vertices[indices[t + k]].position);
        c[k] = platform::Vec2(w.x, w.z);
      }
      auto side = [&](platform::Vec2 a, platform::Vec2 b) {
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
      };
      const float s0 = side(c[0], c[1]), s1 = side(c[1], c[2]), s2 = side(c[2], c[0]);
      if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0))
        return vertices[indices[t]].color;
    }
  }
  return std::nullopt;
}

// The darkest ground in the sun: the woods' moss (0.3 green) less its jitter.
constexpr float kDarkestLitGreen = 0.28f;

// Where a shadow falls on the ground: from `base`, `height` metres up along the sun.
Vec3 ShadowOf(Vec3 base, float height, Vec3 sun) {
  return base + platform::Vec3(sun.x, 0, sun.z) * (height / -sun.y);
}

// Under an oak's crown, along the sun, the ground is darker than any ground in the sun; the
// clearing the hero comes into is not darkened.
TEST_F(ReradodOvezad, BakesTheShadeOfATreeOnTheGroundButNotInAClearing) {
  const Vec3 sun = area->GetComponent<platform::RenderSettings>()->values.sunDirection;
  // The oak nearest the entrance, found by its bark's colour among the woods' merged meshes.
  const Vec3 entrance = ReradodOvezadLayout::kOrigin + ReradodOvezadLayout::kArrival;
  const platform::Vec4 bark(0.4f, 0.28f, 0.16f, 1);
  std::vector<Vec3> barkPoints;
  std::vector<platform::MeshRenderer*> renderers;
  area->GetComponentsInChildren(renderers, true);
  for (const platform::MeshRenderer* r : renderers)
    if (r->gameObject().name() == "Woods")
      for (const auto& v : r->mesh->vertices())
        if (glm::distance(v.color, bark) < 1e-3f)  // a mesh keeps its colours as half floats
          barkPoints.push_back(r->transform().TransformPoint(v.position));
  ASSERT_FALSE(barkPoints.empty()) << "no oak in the woods";
  auto flatDistance = [](Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); };
  const Vec3 nearest = *std::min_element(barkPoints.begin(), barkPoints.end(), [&](Vec3 a, Vec3 b) {
    return flatDistance(a, entrance) < flatDistance(b, entrance);
  });
  std::vector<Vec3> trunk;
  for (const Vec3& w : barkPoints)
    if (flatDistance(w, nearest) < 1.5f) trunk.push_back(w);
  Vec3 base(0, 1e9f, 0);
  float top = -1e9f;
  for (const Vec3& w : trunk) {
    base = Vec3(base.x + w.x / static_cast<float>(trunk.size()), std::min(base.y, w.y),
                base.z + w.z / static_cast<float>(trunk.size()));
    top = std::max(top, w.y);
  }
  const float size = (top - base.y) / 3.4f;  // the trunk's height at size 1
  const Vec3 crownCentre(base.x, base.y + 4.3f * size, base.z);
  const auto shaded = GroundColourAt(*area, ShadowOf(Vec3(base.x, 0, base.z), crownCentre.y, sun));
  ASSERT_TRUE(shaded.has_value());
  EXPECT_LT(shaded->g, 0.75f * kDarkestLitGreen) << "at the oak by " << base.x << "," << base.z;

  const auto open = GroundColourAt(*area, entrance);
  ASSERT_TRUE(open.has_value());
  EXPECT_GT(open->g, kDarkestLitGreen);
}

// A standing stone of the boss ring darkens the grass on its shadow's side, not on the sun's.
TEST_F(ReradodOvezad, BakesTheShadeOfTheStandingStones) {
  const Vec3 sun = area->GetComponent<platform::RenderSettings>()->values.sunDirection;
  const Vec3 ring = ReradodOvezadLayout::kOrigin + ReradodOvezadLayout::kBossRing;
  int stones = 0;
  for (const platform::GameObject* solid : area->FindChild("Solids")->children()) {
    const auto* box = solid->GetComponent<platform::BoxCollider>();
    const Vec3 at = solid->transform().position();
    if (!box || box->size != Vec3(1.3f, 3.6f, 0.8f) || glm::distance(at, ring) > 12) continue;
    const Vec3 foot(at.x, 0, at.z);
    const auto shadow = GroundColourAt(*area, ShadowOf(foot, 1.8f, sun));
    const auto sunSide = GroundColourAt(*area, ShadowOf(foot, -1.8f, sun));
    ASSERT_TRUE(shadow && sunSide);
    EXPECT_LT(shadow->g, 0.75f * sunSide->g) << "stone at " << at.x << "," << at.z;
    ++stones;
  }
  EXPECT_GE(stones, 8);
}

}  // namespace
