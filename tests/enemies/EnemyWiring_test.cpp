// The monster's components name what a scene left unset or tagged wrongly, when they wake.
#include <gtest/gtest.h>

#include "enemies/MonsterRig.hpp"

namespace {
using monstertest::MonsterRig;

// One way to spoil a monster. The message is a regular expression matched against what the dying
// process prints, and the name becomes the test's suffix, so it must be unique and alphanumeric.
struct Miswiring {
  const char* name;
  const char* message;
  void (*spoil)(platform::Scene&, monstertest::Monster&);
};

class EnemyWiringDeathTest : public ::testing::TestWithParam<Miswiring> {};

TEST_P(EnemyWiringDeathTest, NamesWhatTheSceneGotWrong) {
  // This style starts the test binary afresh for the child process instead of continuing from a
  // fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Miswiring m = GetParam();
  // The whole world is built inside the death statement, so the spoiled scene exists in the child
  // process alone.
  EXPECT_DEATH(
      {
        testworld::TestWorld tw;
        MonsterRig rig(tw);
        rig.Build([&](platform::Scene& s, MonsterRig& r) {
          // Spoiled inside the build callback, while the scene is still being put together, so
          // that the components find the mistake when they wake.
          auto& monster = r.AddMonster(s, r.AddGroup(s, {platform::Vec3(0, 0, 20)}));
          m.spoil(s, monster);
        });
      },
      m.message);
}

INSTANTIATE_TEST_SUITE_P(
    Monsters, EnemyWiringDeathTest,
    ::testing::Values(
        Miswiring{"NoAttackVolume", "MainEnemyController on \"Monster0\": the scene did not set m_HitSenser",
                  [](platform::Scene&, monstertest::Monster& m) { m.con->m_HitSenser = nullptr; }},
        Miswiring{"CasterWithoutItsSpell", "the effect of the child \"MagicEF\"",
                  [](platform::Scene&, monstertest::Monster& m) { m.con->m_MagicAnimation = true; }},
        Miswiring{"TaggedWeapon", "only a monster.s root object carries",
                  [](platform::Scene&, monstertest::Monster& m) { m.claw->gameObject().SetTag("Enemy"); }},
        Miswiring{"AttackVolumeWithoutItsMonster",
                  "EnemyAttackSenser on \"Claw\": the scene did not set m_EnemyCon",
                  [](platform::Scene&, monstertest::Monster& m) {
                    m.claw->gameObject().GetComponent<enemies::EnemyAttackSenser>()->m_EnemyCon = nullptr;
                  }}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
