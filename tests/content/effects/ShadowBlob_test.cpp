#include "content/effects/ShadowBlob.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/models/BossModels.hpp"
#include "content/models/MonsterModels.hpp"
#include "content/monsters/BossBody.hpp"
#include "content/monsters/MonsterTemplates.hpp"
#include "enemies/MainEnemyController.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "support/TestWorld.hpp"

namespace {

using platform::GameObject;

// A soft blob at the feet of `character`, drawn over the ground without light, casting nothing,
// as wide as the character's own feet at least.
void ExpectBlobUnder(const GameObject& character, float atLeast) {
  SCOPED_TRACE(character.name());
  const GameObject* blob = character.FindChild("ShadowBlob");
  ASSERT_NE(blob, nullptr);
  const auto* r = blob->GetComponent<platform::MeshRenderer>();
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->material.IsTransparent());
  EXPECT_TRUE(r->material.unlit);
  EXPECT_FALSE(r->castShadows);
  EXPECT_NEAR(blob->transform().localPosition().y, 0.03f, 1e-4f);
  EXPECT_GE(r->mesh->boundsMax().x, atLeast);
}

// The forest and the desert draw no shadow map: every monster that fights stands on a blob.
TEST(ShadowBlob, EveryFightingMonsterKindStandsOnOne) {
  testworld::TestWorld tw;
  std::vector<enemies::MainEnemyController*> monsters;
  tw.Build([&](platform::Scene& s) {
    // Asleep: awake, a monster wants the hero and its respawn group, which play no part here.
    GameObject& group = s.CreateObject("Group");
    group.SetActive(false);
    for (int kind = 0; kind < content::MonsterModels::kDesertEnd; ++kind)
      if (content::MonsterModels::Builds(kind))
        monsters.push_back(&content::BuildFightingMonster(s, group, kind));
  });
  ASSERT_EQ(monsters.size(), 14u);
  for (const enemies::MainEnemyController* monster : monsters) ExpectBlobUnder(monster->gameObject(), 0.5f);
}

TEST(ShadowBlob, TheBossStandsOnOneAsWideAsItsBody) {
  testworld::TestWorld tw;
  content::BossBodyParts boss;
  tw.Build(
      [&](platform::Scene& s) { boss = content::BuildBossBody(s, nullptr, content::BossModels::kWereWolf); });
  ASSERT_NE(boss.root, nullptr);
  ExpectBlobUnder(*boss.root, 1.0f);
}

}  // namespace
