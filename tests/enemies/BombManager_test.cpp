/*
 * Checks how a field lays its mines at given places and how a single mine arms, expires or hurts
 * the hero. The fixture builds the field around a monster rig; one test lets the field's own clock
 * start the wave, while the others arm a mine directly through PUB_Exec. The m_Rady flag tells
 * whether a mine is armed, and the hero's HP shows the damage.
 */
#include "enemies/BombManager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/BombController.hpp"
#include "enemies/BombSenser.hpp"
#include "enemies/MonsterRig.hpp"
#include "platform/core/Log.hpp"

namespace {
using enemies::BombController;
using enemies::BombManager;
using monstertest::MonsterRig;
using platform::Vec3;

class MineField : public ::testing::Test {
 protected:
  // A field of `mines` mines and `places` places far from the hero.
  void CreateField(int mines, int places, float interval = 45) {
    // The default interval of 45 s keeps the field's own wave out of tests that arm a mine by
    // hand, the longest of which runs about 15 s.
    rig.Build([&](platform::Scene& s, MonsterRig&) {
      platform::GameObject& fieldObj = s.CreateObject("MineField");
      field = &fieldObj.AddComponent<BombManager>();
      field->m_Interval = interval;
      for (int i = 0; i < places; ++i) {
        platform::GameObject& place = s.CreateObject("Place" + std::to_string(i), &fieldObj);
        // Places stand 3 units apart, at x = 20, 23, 26 and so on, so a mine laid at the wrong one
        // is 3 units or more off.
        place.transform().SetPosition(Vec3(20.0f + 3 * i, 0, 20));
        field->m_BombsTra.push_back(&place.transform());
      }
      for (int i = 0; i < mines; ++i) field->m_Bombs.push_back(&AddMine(s, fieldObj));
    });
    tw.StepFrames(1);
  }
  BombController& AddMine(platform::Scene& s, platform::GameObject& parent) {
    platform::GameObject& mineObj = s.CreateObject("Mine", &parent);
    // Mines wait 20 units below the origin, so one that has not been laid cannot pass the position
    // check.
    mineObj.transform().SetPosition(Vec3(0, -20, 0));
    auto& mine = mineObj.AddComponent<BombController>();
    mine.m_Atk = 25;
    platform::GameObject& sensor = s.CreateObject("MineSenser", &mineObj);
    sensor.AddComponent<platform::SphereCollider>().isTrigger = true;
    sensor.AddComponent<enemies::BombSenser>();
    // The sensor starts inactive; the tests expect it to be active only while the mine is armed.
    sensor.SetActive(false);
    mine.m_BombsSenserEF = &sensor;
    mine.m_BombsAtackEF = &s.CreateObject("Blast", &mineObj).AddComponent<platform::ParticleSystem>();
    mine.m_BombsAtackEF->playOnAwake = false;
    return mine;
  }
  int Armed() {
    int n = 0;
    for (BombController* m : field->m_Bombs) n += m->m_Rady ? 1 : 0;
    return n;
  }
  testworld::TestWorld tw;
  MonsterRig rig{tw};
  BombManager* field = nullptr;
};

TEST_F(MineField, FieldWithFourMinesAndThreePlacesLaysThreeAtTheirTimes) {
  CreateField(4, 3, 1);
  tw.AdvanceSeconds(1.0f);  // the wave starts one interval after creation
  const struct {
    float at;
    int armed;
  } steps[] = {{0.08f, 0}, {0.04f, 1}, {0.3f, 2}, {0.3f, 3}, {0.5f, 3}};
  // These times are increments, not absolute: counted from the end of the first second, the checks
  // fall at 0.08, 0.12, 0.42, 0.72 and 1.22 s.
  for (const auto& step : steps) {
    tw.AdvanceSeconds(step.at);
    EXPECT_EQ(Armed(), step.armed);
  }
  // With three places for four mines, the last mine in the list is left over.
  EXPECT_FALSE(field->m_Bombs[3]->m_Rady);
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(glm::distance(field->m_Bombs[static_cast<size_t>(i)]->transform().position(),
                              Vec3(20.0f + 3 * i, 0, 20)),
                0, 1e-4f);
}

TEST_F(MineField, ArmedMineNobodyTouchesGoesOffHarmlesslyFifteenSecondsLater) {
  CreateField(1, 1);
  std::vector<std::string> lines;
  tw.log().SetSink([&](platform::Log::Level, std::string_view line) { lines.emplace_back(line); });
  BombController& mine = *field->m_Bombs[0];
  mine.PUB_Exec();
  EXPECT_TRUE(mine.m_BombsSenserEF->activeSelf());
  tw.AdvanceSeconds(14.9f);
  EXPECT_TRUE(mine.m_Rady);
  tw.AdvanceSeconds(0.2f);
  EXPECT_FALSE(mine.m_Rady);
  EXPECT_FALSE(mine.m_BombsSenserEF->activeSelf());
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "OK"), 1);
  EXPECT_EQ(rig.pc().m_HP, 60);
}

TEST_F(MineField, HeroSteppingOnAnArmedMineIsHurtOnceWithAHitReaction) {
  CreateField(1, 1);
  BombController& mine = *field->m_Bombs[0];
  mine.PUB_Exec();
  // The hero goes to wherever the mine is, so the test does not depend on a place. The three
  // frames that follow would reveal damage dealt more than once.
  rig.PlaceHero(mine.transform().position());
  tw.StepFrames(3);
  EXPECT_EQ(rig.pc().m_HP, 60 - 25);
  EXPECT_FALSE(mine.m_Rady);
  EXPECT_EQ(rig.hero.hero->GetComponent<platform::Animator>()->currentStateName(), "Hit");
  mine.PUB_Hit();  // a late contact of the spent mine
  EXPECT_EQ(rig.pc().m_HP, 60 - 25);
}

}  // namespace
