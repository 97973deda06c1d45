#include <gtest/gtest.h>

#include <vector>

#include "content/dev/MonsterGalleryDirector.hpp"
#include "content/dev/MonsterGalleryScene.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "support/TestWorld.hpp"

namespace {

class MonsterGallery : public ::testing::Test {
 protected:
  void SetUp() override {
    tw.LoadScene("MonsterGallery", content::BuildMonsterGallery);
    director = tw.scene().Find("MonsterGalleryDirector")->GetComponent<content::MonsterGalleryDirector>();
  }
  testworld::TestWorld tw;
  content::MonsterGalleryDirector* director = nullptr;
};

TEST_F(MonsterGallery, ShowsTheSevenKindsWithTheirNames) {
  ASSERT_EQ(director->exhibits.size(), 7u);
  EXPECT_NE(tw.scene().Find("Gleen Slime"), nullptr);
  EXPECT_NE(tw.scene().Find("Oak Head"), nullptr);
  const platform::Text* english = tw.scene()
                                      .Find("Gleen SlimeLabel")
                                      ->FindChild("NameENRow")
                                      ->FindChild("NameEN")
                                      ->GetComponent<platform::Text>();
  EXPECT_EQ(english->text(), "Gleen Slime");
}

// Every state in turn, in step on every monster, then back to the start.
TEST_F(MonsterGallery, PlaysEveryStateInTurn) {
  const char* expected[] = {"Idle", "Move", "Attack", "Hit", "Die", "Idle"};
  for (const char* state : expected) {
    for (const auto& e : director->exhibits) EXPECT_EQ(e.animator->currentStateName(), state) << state;
    const int entry = director->entry();
    while (director->entry() == entry) tw.AdvanceSeconds(0.1f);
    tw.AdvanceSeconds(0.3f);
  }
}

TEST_F(MonsterGallery, ShowsWereWolfBesideThemGoingThroughItsOwnStates) {
  ASSERT_EQ(director->bosses.size(), 1u);
  const auto& boss = director->bosses.front();
  EXPECT_EQ(boss.animator->gameObject().name(), "Were Wolf");
  EXPECT_EQ(boss.animator->gameObject().tag(), "Boss");
  const platform::Text* english = tw.scene()
                                      .Find("Were WolfLabel")
                                      ->FindChild("NameENRow")
                                      ->FindChild("NameEN")
                                      ->GetComponent<platform::Text>();
  EXPECT_EQ(english->text(), "Were Wolf");
  tw.StepFrames(1);
  bool charged = false;
  bool burst = false;
  for (const char* state : {"Idle", "Move", "Attack", "SPAttack", "Voice", "Die", "Idle"}) {
    EXPECT_EQ(boss.animator->currentStateName(), state);
    EXPECT_EQ(boss.state->text(), state);
    const int entry = director->bossEntry();
    while (director->bossEntry() == entry) {
      tw.AdvanceSeconds(0.1f);
      charged = charged || boss.charge->gameObject().activeInHierarchy();
      burst = burst || !boss.burst->Particles().empty();
    }
    tw.AdvanceSeconds(0.3f);
  }
  EXPECT_TRUE(charged && burst) << "the special attack shows its charge and its slam";
  EXPECT_FALSE(boss.charge->gameObject().activeInHierarchy());
}

// The names stay under their monsters on screen at a wide and a square aspect.
TEST_F(MonsterGallery, NamesStayOnScreenAtAnyAspect) {
  auto* canvas = tw.scene().Find("Canvas")->GetComponent<platform::Canvas>();
  for (const platform::Vec2 screen :
       {platform::Vec2(1920, 1080), platform::Vec2(1000, 1000), platform::Vec2(720, 1280)}) {
    canvas->SetScreenSize(screen);
    tw.StepFrames(2);
    float last = -1;
    std::vector<content::MonsterGalleryDirector::Exhibit> row = director->exhibits;
    row.insert(row.end(), director->bosses.begin(), director->bosses.end());
    for (const auto& e : row) {
      const platform::Vec2 at = e.label->anchorMin;
      EXPECT_GT(at.x, 0.0f);
      EXPECT_LT(at.x, 1.0f);
      EXPECT_GT(at.y, 0.0f);
      EXPECT_LT(at.y, 1.0f);
      EXPECT_GT(at.x, last) << "the kinds stand left to right in order, the boss last";
      last = at.x;
    }
  }
}

}  // namespace
