#pragma once
#include <string>
#include <vector>

#include "boot/TextPair.hpp"
#include "platform/core/Component.hpp"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace hub {

// One message of a conversation.
struct MessageArray {
  boot::TextPair Mes;
};

// The conversation window: the speaker's name and one message after another, typed a character
// at a time. A tap while a message types shows it whole; a tap after it goes on to the next, and
// the tap after the last one ends the conversation and hides the window.
class MessageController : public platform::Component {
 public:
  static constexpr float kTypeSeconds = 0.05f;  // a character appears once more than this has passed
  static constexpr float kTapSeconds = 0.5f;    // a tap sooner than this after the last is ignored
  static constexpr float kTimerCap = 1.0f;      // the timers stop counting here

  // Set in the scene.
  platform::GameObject* m_MesWindow = nullptr;  // children "Mes" and "Name"; itself a button
  boot::TextPair m_CharName{};
  std::vector<MessageArray> m_Message;

  // Found when the window opens.
  platform::Button* m_TapButton = nullptr;
  platform::Text* m_MesText = nullptr;
  platform::Text* m_NameText = nullptr;

  int m_lang = 0;
  bool m_open = false;  // a conversation runs
  bool m_skip = false;  // a message is being typed
  int m_MesCnt = 0;
  int m_TextCnt = 0;  // characters of the message shown so far
  std::string m_DispText;
  float m_MesTimer = 0;  // seconds
  float m_BtnTimer = 0;  // seconds

  void Awake() override;
  void FixedUpdate() override;

  // Shows the window with the speaker's name and starts the conversation at its first message.
  void PUB_MesOpen();
  void BTN_Message();

  // Bytes of the character starting at `at`: a whole UTF-8 sequence, or a whole rich-text tag, so
  // that neither is ever shown half typed.
  static size_t NextCharacter(std::string_view text, size_t at);

 private:
  std::string_view Current() const;
  void StartTyping();
  void ResetTyping();
  void TypeNext();
  void End();

  size_t m_Byte = 0;  // where m_TextCnt characters end in the message's UTF-8
};

}  // namespace hub
