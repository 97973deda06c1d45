/*
 * Builds a boss body for each entry of a table and checks it against what the fight asks of it:
 * colliders, tags, a solid body, an attack volume that moves with the blow, effects that start,
 * grow and vanish, and a bounded drawing cost. The fixture builds the boss of the current
 * parameter into a fresh world and steps two frames before a test begins. Later steps add a hero,
 * a spawned effect or forest monsters to that same world. A separate test builds the whole table
 * in one world to compare the colours of the charges.
 */
#include "content/monsters/BossBody.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "content/models/BossModels.hpp"
#include "content/models/MonsterModels.hpp"
#include "content/monsters/MonsterTemplates.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "support/TestWorld.hpp"

namespace {

using content::BossBodyParts;
using platform::GameObject;
using platform::Vec3;

using content::BossModels;

// Each boss by its MONSTER_TYPE, its name and how tall it stands (metres), taller along the
// journey.
struct BossCase {
  int type;
  const char* name;
  // Both ends are allowed: a Were Wolf of exactly 2.6 m or 3.1 m passes.
  float minHeight, maxHeight;
};

// The order matters to the colour test, which reads index 2 as Hell Knight and index 3 as Night
// King. A boss inserted before them would move those two checks onto another one.
const BossCase kBosses[] = {
    {BossModels::kWereWolf, "Were Wolf", 2.6f, 3.1f},
    {BossModels::kLizardman, "Lizardman", 2.8f, 3.2f},
    {BossModels::kHellKnight, "Hell Knight", 3.1f, 3.5f},
    {BossModels::kNightKing, "Night King", 3.4f, 3.9f},
};

// GoogleTest finds this by argument-dependent lookup and prints the name in a failure instead of
// the struct's raw bytes.
void PrintTo(const BossCase& c, std::ostream* out) {
  *out << c.name;
}

// A parameter's suffix becomes part of the test's name, where GoogleTest accepts no spaces, so
// "Were Wolf" turns into WereWolf.
std::string BossName(const ::testing::TestParamInfo<BossCase>& info) {
  std::string name = info.param.name;
  std::erase(name, ' ');
  return name;
}

class BossBody : public ::testing::TestWithParam<BossCase> {
 protected:
  void SetUp() override {
    world.Build([&](platform::Scene& s) { boss = content::BuildBossBody(s, nullptr, GetParam().type); });
    world.StepFrames(2);
  }
  // Measures along the ground only, so a particle straight above the centre counts as 0 m away.
  // Positions are taken in world space, which lets the scale of the system's transform show in the
  // result. With no live particle it returns 0, which passes an upper limit by itself, so a caller
  // should check the count first.
  float FarthestParticle(const platform::ParticleSystem& system) const {
    float farthest = 0;
    const Vec3 center = system.transform().position();
    for (const auto& p : system.Particles()) {
      const Vec3 d = system.WorldPositionOf(p) - center;
      farthest = std::max(farthest, std::hypot(d.x, d.z));
    }
    return farthest;
  }

  testworld::TestWorld world;
  BossBodyParts boss;
};

// Adds up what each renderer draws: a mesh shared by two renderers counts twice.
int Triangles(const GameObject& root) {
  std::vector<platform::MeshRenderer*> renderers;
  root.GetComponentsInChildren(renderers, true);
  int triangles = 0;
  for (const platform::MeshRenderer* r : renderers) triangles += r->mesh->TriangleCount();
  return triangles;
}

TEST_P(BossBody, CarriesTheVolumesTagsAndPartsItsControllerNeeds) {
  ASSERT_NE(boss.root, nullptr);
  EXPECT_EQ(boss.root->name(), GetParam().name);
  EXPECT_EQ(boss.root->tag(), "Boss");
  EXPECT_EQ(boss.root->GetComponent<platform::Animator>(), boss.animator);
  EXPECT_GE(boss.height, GetParam().minHeight);
  EXPECT_LE(boss.height, GetParam().maxHeight);

  // The solid collider sits on the root itself, while the damage volume is a trigger on a direct
  // child, so blocking the hero and sensing a touch are left to different colliders.
  EXPECT_EQ(&boss.body->gameObject(), boss.root);
  EXPECT_FALSE(boss.body->isTrigger) << "the hero cannot walk through the boss";
  EXPECT_TRUE(boss.body->enabled());
  EXPECT_EQ(boss.damage->gameObject().name(), "BossDamegeSenser");
  EXPECT_EQ(boss.damage->gameObject().parent(), boss.root);
  EXPECT_TRUE(boss.damage->isTrigger && boss.damage->enabled());
  EXPECT_EQ(boss.attack->gameObject().name(), "BossAttackSenser");
  EXPECT_TRUE(boss.attack->isTrigger);
  EXPECT_FALSE(boss.attack->enabled()) << "off until the blow";
  EXPECT_EQ(boss.specialAttack->gameObject().name(), "BossSPAttackSenser");
  EXPECT_TRUE(boss.specialAttack->isTrigger);
  EXPECT_FALSE(boss.specialAttack->enabled()) << "off until the slam";
  EXPECT_FLOAT_EQ(boss.specialAttack->radius, content::kSlamRadius);
  EXPECT_GT(boss.specialAttack->transform().localPosition().z, 1.0f) << "around the landing point ahead";

  EXPECT_FALSE(boss.charge->gameObject().activeSelf());
  EXPECT_EQ(boss.charge->transform().localScale(), Vec3(1));
  for (const platform::ParticleSystem* effect : {boss.burst, boss.hitEffect, boss.critEffect})
    EXPECT_FALSE(effect->IsPlaying()) << effect->gameObject().name();
  EXPECT_TRUE(boss.deathEffect);
  // The set drops duplicates, so a size of 3 means three different clips. Null needs its own
  // check, because one missing clip beside two real ones would still give 3.
  const std::set<const platform::AudioClip*> sounds{boss.hitSound, boss.dieSound, boss.voice};
  EXPECT_EQ(sounds.size(), 3u);
  EXPECT_FALSE(sounds.count(nullptr));
}

// Goes down the whole hierarchy but leaves out the object it is given, so the root may keep its
// own tag.
void ExpectUntaggedBelow(const GameObject& object) {
  for (const GameObject* child : object.children()) {
    EXPECT_EQ(child->tag(), "Untagged") << child->name();
    ExpectUntaggedBelow(*child);
  }
}

TEST_P(BossBody, OnlyItsRootIsTaggedBoss) {
  ExpectUntaggedBelow(*boss.root);
}

TEST_P(BossBody, StopsAHeroWalkingIntoIt) {
  platform::CharacterController* hero = nullptr;
  world.Build([&](platform::Scene& s) {
    GameObject& o = s.CreateObject("Hero");
    o.transform().SetPosition(Vec3(0, 0.05f, -5));
    hero = &o.AddComponent<platform::CharacterController>();
    hero->radius = 0.4f;
    hero->height = 1.8f;
    // Half the height, which puts the capsule's foot at the object's own position, 0.05 m above
    // zero at the start.
    hero->center = Vec3(0, 0.9f, 0);
  });
  world.StepFrames(1);
  // A hundred moves of 0.1 m ask for 10 m, from z = -5 to z = 5, so only a collision can keep him
  // on the near side. Touching capsules would leave him at the body's radius plus his own 0.4 m;
  // the limit uses 0.3 m and so allows 0.1 m of overlap.
  for (int i = 0; i < 100; ++i) hero->Move(Vec3(0, 0, 0.1f));
  EXPECT_LT(hero->transform().position().z, -(boss.body->radius + 0.3f));
}

// The claws' volume rides the right hand: held up behind the shoulder in the windup, low in front
// of the boss at the blow.
TEST_P(BossBody, TheAttackVolumeMovesWithTheBlow) {
  bool struck = false;
  // Latches on the first matching event, so later events in the same frame cannot clear it.
  boss.animator->SetEventListener([&](std::string_view e) { struck = struck || e == "ANM_AttackStart"; });
  const Vec3 atRest = boss.attack->transform().position();
  boss.animator->SetBool(boss.animator->ParameterId("attack"), true);
  // Ends at the event or after 200 frames, and the assertion below tells the two apart, so a blow
  // that never comes fails instead of hanging.
  for (int frame = 0; frame < 200 && !struck; ++frame) world.StepFrames(1);
  ASSERT_TRUE(struck);
  world.AdvanceSeconds(0.2f);
  const Vec3 atBlow = boss.attack->transform().position();
  EXPECT_GT(glm::length(atBlow - atRest), 0.5f);
  EXPECT_GT(atBlow.z, 0.8f);
}

// At scale 1 the charge is a knot at the boss's middle; tweened to 15 it swirls around the whole
// boss, well outside its body and within the slam's reach.
TEST_P(BossBody, TheChargeGrowsFromAKnotIntoASwirlAroundTheBoss) {
  boss.charge->gameObject().SetActive(true);
  boss.charge->Play();
  world.AdvanceSeconds(1.5f);
  // Guards the next check: without particles the farthest distance would be 0 and pass for
  // nothing.
  EXPECT_GT(boss.charge->Particles().size(), 60u);
  EXPECT_LT(FarthestParticle(*boss.charge), 0.5f);
  boss.charge->transform().SetLocalScale(Vec3(15));
  // The system keeps playing through the jump in scale, and this wait gives the particles time to
  // spread before they are measured again.
  world.AdvanceSeconds(1.5f);
  EXPECT_GT(FarthestParticle(*boss.charge), 2.5f);
  EXPECT_LT(FarthestParticle(*boss.charge), content::kSlamRadius);
}

TEST_P(BossBody, TheSlamStartsItsDustWithIt) {
  // Only the parent is played, so particles in the child show that Play reaches the systems below
  // it.
  boss.burst->Play();
  world.StepFrames(2);
  const GameObject* dust = boss.burst->gameObject().FindChild("Dust");
  ASSERT_NE(dust, nullptr);
  EXPECT_GT(dust->GetComponent<platform::ParticleSystem>()->Particles().size(), 0u);
}

TEST_P(BossBody, TheDeathEffectRemovesItself) {
  GameObject* spawned = nullptr;
  world.Build([&](platform::Scene& s) { spawned = &s.Instantiate(boss.deathEffect, nullptr); });
  // A Ref turns false once its object is destroyed, while the raw pointer would be left dangling.
  // It is read after 1 s and again after 5 s in all.
  const platform::Ref<GameObject> effect(spawned);
  world.AdvanceSeconds(1);
  EXPECT_TRUE(effect);
  world.AdvanceSeconds(4);
  EXPECT_FALSE(effect);
}

// Big, but drawn at the cost of a few forest monsters: a software renderer shows the boss beside
// the hero, the monsters and the charge.
TEST_P(BossBody, CostsNoMoreThanAFewForestMonsters) {
  // Two limits hold together. If the biggest forest kind had 1,500 triangles, the boss would have
  // to stay below 4,500; at 2,000 the factor would allow almost 6,000 and the fixed 5,000 would
  // decide.
  int biggest = 0;
  world.Build([&](platform::Scene& s) {
    for (int kind = 0; kind < content::MonsterModels::kKindCount; ++kind)
      biggest = std::max(biggest, Triangles(*content::BuildMonster(s, nullptr, kind).root));
  });
  EXPECT_LT(Triangles(*boss.root), 3 * biggest);
  EXPECT_LE(Triangles(*boss.root), 5000);
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossBody, ::testing::ValuesIn(kBosses), BossName);

// The charge at its brightest, as the boss's colours show it.
platform::Vec4 ChargeColour(platform::Scene& s, int type) {
  const content::BossBodyParts b = content::BuildBossBody(s, nullptr, type);
  // Read from the effect's description, so nothing has to be played first.
  return b.charge->desc.colorOverLife.Evaluate(0.65f);
}

// Were Wolf's blood red, Lizardman's venom green, Hell Knight's hellfire and Night King's violet: no two
// bosses gather the same colour.
TEST(BossColours, EachBossChargesInItsOwnColours) {
  testworld::TestWorld world;
  std::vector<platform::Vec4> colours;
  world.Build([&](platform::Scene& s) {
    for (const BossCase& c : kBosses) colours.push_back(ChargeColour(s, c.type));
  });
  // Compares each pair once, six for four bosses, by red, green and blue alone; alpha is dropped.
  for (size_t i = 0; i < colours.size(); ++i)
    for (size_t j = i + 1; j < colours.size(); ++j)
      EXPECT_GT(glm::length(Vec3(colours[i]) - Vec3(colours[j])), 0.2f)
          << kBosses[i].name << " " << kBosses[j].name;
  EXPECT_GT(colours[3].b, colours[3].g) << "Night King's darkness is violet";
  EXPECT_GT(colours[2].r, 0.8f) << "Hell Knight's fire burns bright";
}

}  // namespace
