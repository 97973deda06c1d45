#include <gtest/gtest.h>

#include <string>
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

// The forest's seven kinds in front, the desert's seven and the darkness's four on the terrace
// behind, the castle's nine higher up.
TEST_F(MonsterGallery, ShowsEveryAreasKindsWithTheirNames) {
  ASSERT_EQ(director->exhibits.size(), 27u);
  for (const char* name : {"Gleen Slime", "Oak Head", "Pit Wolf", "Grimm Lizard", "Full Drago", "Boost Mage",
                           "Sea Guardian", "Black Magician"}) {
    EXPECT_NE(tw.scene().Find(name), nullptr) << name;
    const platform::Text* english = tw.scene()
                                        .Find(std::string(name) + "Label")
                                        ->FindChild("NameENRow")
                                        ->FindChild("NameEN")
                                        ->GetComponent<platform::Text>();
    EXPECT_EQ(english->text(), name);
  }
  const platform::Text* japanese = tw.scene()
                                       .Find("Red SlimeLabel")
                                       ->FindChild("NameJPRow")
                                       ->FindChild("NameJP")
                                       ->GetComponent<platform::Text>();
  EXPECT_EQ(japanese->text(), "レッドスライム");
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
  ASSERT_EQ(director->bosses.size(), 4u);
  const char* names[] = {"Were Wolf", "Lizardman", "Hell Knight", "Night King"};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(director->bosses[i].animator->gameObject().name(), names[i]);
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

// Where a label is on screen, in pixels: its anchor is where the monster's feet (or the point above
// a terrace monster) are seen, its rect is offset from there.
platform::Vec2 LabelMiddle(const content::MonsterGalleryDirector::Exhibit& e,
                           const platform::Canvas& canvas) {
  return e.label->anchorMin * canvas.screenSize() + e.label->anchoredPosition * canvas.scaleFactor();
}

// The names stay by their monsters on screen at a wide and a square aspect, each row left to right.
TEST_F(MonsterGallery, NamesStayOnScreenAtAnyAspect) {
  auto* canvas = tw.scene().Find("Canvas")->GetComponent<platform::Canvas>();
  for (const platform::Vec2 screen :
       {platform::Vec2(1920, 1080), platform::Vec2(1000, 1000), platform::Vec2(720, 1280)}) {
    canvas->SetScreenSize(screen);
    tw.StepFrames(2);
    std::vector<content::MonsterGalleryDirector::Exhibit> front(director->exhibits.begin(),
                                                                director->exhibits.begin() + 7);
    front.insert(front.end(), director->bosses.begin(), director->bosses.end());
    // The terrace: the darkness's kinds (the last four), then the desert's; the castle's above.
    std::vector<content::MonsterGalleryDirector::Exhibit> terrace(director->exhibits.end() - 4,
                                                                  director->exhibits.end());
    terrace.insert(terrace.end(), director->exhibits.begin() + 7, director->exhibits.begin() + 14);
    std::vector<content::MonsterGalleryDirector::Exhibit> upper(director->exhibits.begin() + 14,
                                                                director->exhibits.end() - 4);
    for (const auto* row : {&front, &terrace, &upper}) {
      float last = -1;
      for (const auto& e : *row) {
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
}

// At the aspects of a screen, no two name labels overlap: neighbours in a row take turns one label
// apart, and the terrace's names are above it, below the caption.
TEST_F(MonsterGallery, NoTwoNamesOverlap) {
  auto* canvas = tw.scene().Find("Canvas")->GetComponent<platform::Canvas>();
  std::vector<content::MonsterGalleryDirector::Exhibit> all = director->exhibits;
  all.insert(all.end(), director->bosses.begin(), director->bosses.end());
  for (const platform::Vec2 screen : {platform::Vec2(1920, 1080), platform::Vec2(1280, 720),
                                      platform::Vec2(1024, 768), platform::Vec2(2400, 1080)}) {
    canvas->SetScreenSize(screen);
    tw.StepFrames(2);
    // Nor does any run under the caption at the top (its panel ends 128 units down).
    const float captionBottom = screen.y - 128 * canvas->scaleFactor();
    for (const auto& e : all)
      EXPECT_LE(LabelMiddle(e, *canvas).y + 55 * canvas->scaleFactor(), captionBottom)
          << e.animator->gameObject().name() << " at " << screen.x << "x" << screen.y;
    for (size_t a = 0; a < all.size(); ++a) {
      for (size_t b = a + 1; b < all.size(); ++b) {
        // The names' own lines: about as wide as the longest name, two lines high.
        const platform::Vec2 apart = glm::abs(LabelMiddle(all[a], *canvas) - LabelMiddle(all[b], *canvas));
        const platform::Vec2 size = platform::Vec2(200, 60) * canvas->scaleFactor();
        EXPECT_TRUE(apart.x >= size.x || apart.y >= size.y)
            << all[a].animator->gameObject().name() << " and " << all[b].animator->gameObject().name()
            << " at " << screen.x << "x" << screen.y;
      }
    }
  }
}

}  // namespace
