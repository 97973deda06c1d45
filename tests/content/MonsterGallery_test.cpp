#include <gtest/gtest.h>

#include "content/dev/MonsterGalleryDirector.hpp"
#include "content/dev/MonsterGalleryScene.hpp"
#include "platform/anim/Animator.hpp"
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

// The names stay under their monsters on screen at a wide and a square aspect.
TEST_F(MonsterGallery, NamesStayOnScreenAtAnyAspect) {
  auto* canvas = tw.scene().Find("Canvas")->GetComponent<platform::Canvas>();
  for (const platform::Vec2 screen :
       {platform::Vec2(1920, 1080), platform::Vec2(1000, 1000), platform::Vec2(720, 1280)}) {
    canvas->SetScreenSize(screen);
    tw.StepFrames(2);
    float last = -1;
    for (const auto& e : director->exhibits) {
      const platform::Vec2 at = e.label->anchorMin;
      EXPECT_GT(at.x, 0.0f);
      EXPECT_LT(at.x, 1.0f);
      EXPECT_GT(at.y, 0.0f);
      EXPECT_LT(at.y, 1.0f);
      EXPECT_GT(at.x, last) << "the kinds stand left to right in order";
      last = at.x;
    }
  }
}

}  // namespace
