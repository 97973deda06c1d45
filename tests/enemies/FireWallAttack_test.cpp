/*
 * Follows one fire wall through its cycle of waiting, burning and going out while the hero stands
 * inside it, checking his HP at each stage.
 */
#include "enemies/FireWallAttack.hpp"

#include <gtest/gtest.h>

#include "enemies/MonsterRig.hpp"

namespace {
using monstertest::MonsterRig;
using platform::Vec3;

TEST(FireWall, BurnsOnEntryThenOncePerSecondWithoutAHitReaction) {
  testworld::TestWorld tw;
  MonsterRig rig{tw};
  enemies::FireWallAttack* wall = nullptr;
  rig.Build([&](platform::Scene& s, MonsterRig&) {
    platform::GameObject& fire = s.CreateObject("FireWall");
    fire.transform().SetPosition(Vec3(0, 0, 0));
    fire.AddComponent<platform::ParticleSystem>();
    auto& volume = fire.AddComponent<platform::BoxCollider>();
    volume.isTrigger = true;
    volume.size = Vec3(3);
    wall = &fire.AddComponent<enemies::FireWallAttack>();
    // The wall waits 1 second, then burns for 3.5. Entry takes 60 HP to 55, and ticks 1, 2 and 3
    // seconds later take it to 40; the fire goes out before a fourth.
    wall->m_RadyInterVal = 1;
    wall->m_ExecInterVal = 3.5f;
    wall->m_Atk = 5;
  });
  tw.StepFrames(1);
  EXPECT_EQ(rig.pc().m_HP, 60);
  tw.AdvanceSeconds(1.05f);  // lit: the hero is inside
  EXPECT_EQ(rig.pc().m_HP, 55);
  tw.AdvanceSeconds(3.4f);  // burning for 3.45 s: three more ticks
  EXPECT_EQ(rig.pc().m_HP, 40);
  tw.AdvanceSeconds(0.5f);  // out again
  EXPECT_FALSE(wall->m_FireStart);
  EXPECT_EQ(rig.pc().m_HP, 40);
  EXPECT_NE(rig.hero.hero->GetComponent<platform::Animator>()->currentStateName(), "Hit");
}

}  // namespace
