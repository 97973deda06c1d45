/*
 * Tests a conversation window from opening to closing: typing at a fixed pace, taps that complete
 * a message or move on, and the clean-up at the end. The fixture builds a controller and a hidden
 * window, then each test opens the conversation, steps time in 0.02 s frames and presses the
 * window's button. Frame counts matter twice over, because the same clock drives both the typing
 * and the guard that ignores early taps.
 */
#include "hub/MessageController.hpp"

#include <gtest/gtest.h>

#include "boot/SaveKeys.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "support/TestWorld.hpp"

namespace {

// A conversation of two messages: one of four Japanese characters around a colour tag, and a
// short English-only one.
class Conversation : public ::testing::Test {
 protected:
  // Wires the controller by hand before the scene wakes. The children are called "Mes" and "Name",
  // and no test code assigns the controller's text members, so these names have to stay as they
  // are.
  void SetUp() override {
    tw.Build([&](platform::Scene& s) {
      platform::GameObject& controller = s.CreateObject("Talk");
      talk = &controller.AddComponent<hub::MessageController>();
      window = &s.CreateObject("MesWindow");
      window->AddComponent<platform::RectTransform>();
      window->AddComponent<platform::Image>();
      button = &window->AddComponent<platform::Button>();
      for (const char* name : {"Mes", "Name"}) {
        platform::GameObject& o = s.CreateObject(name, window);
        o.AddComponent<platform::RectTransform>();
        o.AddComponent<platform::Text>();
      }
      window->SetActive(false);
      talk->m_MesWindow = window;
      talk->m_CharName = {"隊長", "Captain"};
      talk->m_Message = {{{"森<color=red>へ</color>行け", "To the forest"}}, {{"はい", "Yes"}}};
    });
    // Written after the scene is built, and the English test overwrites it later still, so the
    // language must be read when the conversation opens, not remembered from waking.
    tw.store().SetInt(boot::keys::LANG, 0);
  }
  const std::string& Mes() const { return talk->m_MesText->text(); }

  testworld::TestWorld tw;
  hub::MessageController* talk = nullptr;
  platform::GameObject* window = nullptr;
  platform::Button* button = nullptr;
};

TEST_F(Conversation, TypesACharacterAtATimeNeverHalfASequenceOrATag) {
  talk->PUB_MesOpen();
  EXPECT_TRUE(window->activeSelf());
  EXPECT_EQ(talk->m_NameText->text(), "隊長");
  EXPECT_TRUE(talk->m_open);
  EXPECT_TRUE(talk->m_skip);
  // A character once more than 0.05 s has passed: every third step of 0.02 s.
  const char* shown[] = {"森",
                         "森<color=red>",
                         "森<color=red>へ",
                         "森<color=red>へ</color>",
                         "森<color=red>へ</color>行",
                         "森<color=red>へ</color>行け"};
  // A tag counts as one typing step, so four characters and two tags take six steps of three
  // frames. The extra three frames after the loop let the controller find the end of the text.
  for (const char* expected : shown) {
    tw.StepFrames(3);
    EXPECT_EQ(Mes(), expected);
  }
  tw.StepFrames(3);
  EXPECT_FALSE(talk->m_skip) << "typing ends when the message is whole";
  EXPECT_EQ(talk->m_TextCnt, 0);
  EXPECT_EQ(Mes(), "森<color=red>へ</color>行け") << "the text stays";
}

TEST_F(Conversation, ATapWhileTypingOnlyCompletesTheMessage) {
  talk->m_Message[0].Mes = {"とても長いメッセージです", "A long message"};
  talk->PUB_MesOpen();
  tw.StepFrames(30);  // 0.6 s: past the tap guard, ten of the twelve characters typed
  EXPECT_EQ(Mes(), "とても長いメッセージ");
  talk->PUB_MesOpen();
  EXPECT_EQ(talk->m_MesCnt, 0) << "opening again while a conversation runs changes nothing";
  button->Press();
  EXPECT_EQ(Mes(), "とても長いメッセージです");
  EXPECT_FALSE(talk->m_skip);
  EXPECT_EQ(talk->m_TextCnt, 0) << "a completing tap resets the typing counters";
  EXPECT_EQ(talk->m_MesCnt, 0) << "and stays on the message";
  tw.StepFrames(30);
  EXPECT_EQ(Mes(), "とても長いメッセージです") << "nothing is typed after the completing tap";
}

TEST_F(Conversation, EndsWithTheTapAfterTheLastMessageNeverReadingPastIt) {
  tw.store().SetInt(boot::keys::LANG, 1);
  talk->PUB_MesOpen();
  // Thirteen characters need 39 frames; 60 frames finish the typing and also put the tap well past
  // the half-second guard, so it advances instead of completing.
  tw.StepFrames(60);
  EXPECT_EQ(Mes(), "To the forest");
  button->Press();
  EXPECT_EQ(talk->m_MesCnt, 1);
  EXPECT_TRUE(talk->m_skip) << "the next message starts typing";
  EXPECT_EQ(Mes(), "");
  tw.StepFrames(60);
  EXPECT_EQ(Mes(), "Yes");
  button->Press();
  EXPECT_FALSE(talk->m_open);
  EXPECT_FALSE(window->activeSelf());
  EXPECT_EQ(talk->m_NameText->text(), "");
  EXPECT_EQ(button->onClick.ListenerCount(), 0) << "every listener of the tap button is removed";
  tw.StepFrames(60);
  // The listeners are gone by now, so the press must neither reopen the conversation nor move its
  // counter.
  button->Press();  // a tap on the hidden window
  EXPECT_EQ(talk->m_MesCnt, 0);
  EXPECT_FALSE(talk->m_open);
}

TEST_F(Conversation, TapsSoonerThanHalfASecondApartAreIgnored) {
  talk->m_Message[0].Mes = {"とても長いメッセージです", "A long message"};
  talk->PUB_MesOpen();
  tw.StepFrames(20);  // 0.4 s
  button->Press();
  EXPECT_TRUE(talk->m_skip) << "too soon after the window opened";
  // Makes 26 frames in all, enough for eight of the twelve characters, so the accepted tap still
  // finds a message to complete.
  tw.StepFrames(6);  // 0.52 s
  button->Press();
  EXPECT_FALSE(talk->m_skip);
  EXPECT_EQ(Mes(), "とても長いメッセージです");
  // Typing is over, so without the guard this tap would move on to the second message.
  button->Press();
  EXPECT_EQ(talk->m_MesCnt, 0) << "a second tap at once is ignored";
  EXPECT_EQ(Mes(), "とても長いメッセージです");
}

}  // namespace
