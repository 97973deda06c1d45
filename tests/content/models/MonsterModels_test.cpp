#include "content/models/MonsterModels.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "content/monsters/MonsterTemplates.hpp"
#include "hub/MainMedalWindow.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "support/TestWorld.hpp"

namespace {
using content::MonsterModels;
using platform::Vec3;

// What the hero's camera sees of a kind: its triangles, its average colour and its size.
struct Look {
  std::string name;
  int triangles = 0;
  Vec3 colour{0};
  float height = 0;
};

Look LookOf(platform::Scene& s, int kind) {
  const content::MonsterParts m = content::BuildMonster(s, nullptr, kind);
  std::vector<platform::MeshRenderer*> renderers;
  m.root->GetComponentsInChildren(renderers, true);
  Look look{m.root->name(), 0, Vec3(0), m.height};
  size_t vertices = 0;
  for (const platform::MeshRenderer* r : renderers) {
    look.triangles += r->mesh->TriangleCount();
    for (const platform::MeshVertex& v : r->mesh->vertices()) look.colour += Vec3(v.color);
    vertices += r->mesh->vertices().size();
  }
  look.colour /= static_cast<float>(vertices);
  return look;
}

std::vector<Look> EveryKindsLook() {
  testworld::TestWorld world;
  std::vector<Look> looks;
  world.Build([&](platform::Scene& s) {
    for (int kind = 0; kind < MonsterModels::kEnd; ++kind)
      if (MonsterModels::Builds(kind)) looks.push_back(LookOf(s, kind));
  });
  return looks;
}

TEST(MonsterModels, BuildsTheCommonKindsOfEveryAreaButNotTheBosses) {
  for (const int kind : {0, 6, 8, 14, 16, 18, 25, 26, 29}) EXPECT_TRUE(MonsterModels::Builds(kind)) << kind;
  for (const int kind : {-1, 7, 15, 17, 30}) EXPECT_FALSE(MonsterModels::Builds(kind)) << kind;
}

// Each kind named after its medal, drawn at the cost of the forest's (680 to 2,300 triangles), of a
// height the hero can fight.
TEST(MonsterModels, EveryKindIsNamedAndWithinTheTriangleBudget) {
  const std::vector<Look> looks = EveryKindsLook();
  ASSERT_EQ(looks.size(), 27u);
  size_t i = 0;
  for (int kind = 0; kind < MonsterModels::kEnd; ++kind) {
    if (!MonsterModels::Builds(kind)) continue;
    const Look& look = looks[i++];
    std::printf("%-16s %5d triangles, %.2f m\n", look.name.c_str(), look.triangles, look.height);
    EXPECT_EQ(look.name, hub::MainMedalWindow::m_MonsterName[static_cast<size_t>(kind)][boot::EN]);
    EXPECT_GE(look.triangles, 680) << look.name;
    EXPECT_LE(look.triangles, 2300) << look.name;
    EXPECT_GE(look.height, 0.8f) << look.name;
    EXPECT_LE(look.height, 2.3f) << look.name;
  }
}

// No two kinds share a palette: their average colours stand apart, so a red slime is not a green
// one with another name, nor any kind another's twin.
TEST(MonsterModels, NoTwoKindsShareAPalette) {
  const std::vector<Look> looks = EveryKindsLook();
  for (size_t a = 0; a < looks.size(); ++a)
    for (size_t b = a + 1; b < looks.size(); ++b)
      EXPECT_GT(glm::distance(looks[a].colour, looks[b].colour), 0.03f)
          << looks[a].name << " and " << looks[b].name;
}

}  // namespace
