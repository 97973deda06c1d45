/*
 * Checks that the player is told once, in the stored language, when the save store reports that
 * progress cannot be kept. The fixture builds a scene whose anchor object both carries the
 * component and receives the notice. The tests therefore count the anchor's children to see
 * whether a notice exists and read the text two levels down for its wording.
 */
#include "boot/SaveFailureNotice.hpp"

#include <gtest/gtest.h>

#include "boot/SaveKeys.hpp"
#include "platform/core/Scene.hpp"
#include "platform/ui/Text.hpp"
#include "support/TestWorld.hpp"

namespace {
using platform::GameObject;

class SaveFailureNoticeTest : public ::testing::Test {
 protected:
  void Build() {
    tw.Build([this](platform::Scene& scene) {
      anchor = &scene.CreateObject("Anchor");
      auto& notice = anchor->AddComponent<boot::SaveFailureNotice>();
      notice.m_Notice = [](GameObject& root) {
        root.SetName("Notice");
        root.scene().CreateObject("Label", &root).AddComponent<platform::Text>();
      };
      notice.m_Anchor = anchor;
    });
  }
  int Shown() const { return static_cast<int>(anchor->childCount()); }
  // Needs a notice on the anchor, so the tests assert that Shown() is 1 before calling this.
  std::string Said() const { return anchor->child(0).child(0).GetComponent<platform::Text>()->text(); }

  testworld::TestWorld tw;
  GameObject* anchor = nullptr;
};

TEST_F(SaveFailureNoticeTest, SaysNothingWhileSavingWorks) {
  Build();
  tw.store().SetInt(boot::keys::GOLD, 5);
  tw.StepFrames(5);
  EXPECT_EQ(Shown(), 0);
}

TEST_F(SaveFailureNoticeTest, TellsOnceInTheStoredLanguageThatProgressCannotBeSaved) {
  tw.store().SetInt(boot::keys::LANG, boot::EN);
  Build();
  tw.store().MarkUnsaved();
  tw.StepFrames(1);
  ASSERT_EQ(Shown(), 1);
  EXPECT_EQ(Said(), boot::SaveFailureNotice::m_mes[boot::EN]);
  tw.StepFrames(10);
  EXPECT_EQ(Shown(), 1) << "once";
}

TEST_F(SaveFailureNoticeTest, AFailureBeforeTheSceneIsToldWhenItStarts) {
  tw.store().MarkUnsaved();
  Build();
  tw.StepFrames(1);
  ASSERT_EQ(Shown(), 1);
  // No language was stored, so the notice falls back to Japanese.
  EXPECT_EQ(Said(), boot::SaveFailureNotice::m_mes[boot::JP]);
}

}  // namespace
