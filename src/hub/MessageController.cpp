/*
 * Runs a tap-driven conversation as a small state machine. PUB_MesOpen finds the window's parts
 * and starts the first message, FixedUpdate types it through TypeNext, and BTN_Message completes
 * it, moves on or ends. m_open gates all of this, while m_skip tells a message still typing from
 * one fully shown.
 */
#include "hub/MessageController.hpp"

#include <algorithm>
#include <cassert>

#include "platform/core/Clock.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

namespace hub {
// Needs `at` inside the text. A '<' with no '>' after it falls through and is typed as an ordinary
// character.
size_t MessageController::NextCharacter(std::string_view text, size_t at) {
  if (text[at] == '<') {
    const size_t close = text.find('>', at);
    if (close != std::string_view::npos) return close + 1 - at;
  }
  const auto lead = static_cast<unsigned char>(text[at]);
  // The lead byte gives the length: 0xE9, which begins many kanji, is below 0xF0 and so means 3
  // bytes.
  const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  // A sequence cut off by the end of the text yields just the bytes that are left.
  return std::min(length, text.size() - at);
}

void MessageController::Awake() {
  platform::RequireSceneReferences(*this, "MessageController", {VALDRUNE_SCENE_REF(m_MesWindow)});
}

std::string_view MessageController::Current() const {
  return boot::Localized(m_Message[static_cast<size_t>(m_MesCnt)].Mes, m_lang);
}

// Returning while open keeps a second tap listener off the button. The language is read once, so
// it holds for the whole conversation.
void MessageController::PUB_MesOpen() {
  if (m_open || m_Message.empty()) return;
  m_lang = boot::StoredLanguage(store());
  m_MesWindow->SetActive(true);
  platform::GameObject* mes = m_MesWindow->FindChild("Mes");
  platform::GameObject* name = m_MesWindow->FindChild("Name");
  m_MesText = mes ? mes->GetComponent<platform::Text>() : nullptr;
  m_NameText = name ? name->GetComponent<platform::Text>() : nullptr;
  m_TapButton = m_MesWindow->GetComponent<platform::Button>();
  assert(m_MesText && m_NameText && m_TapButton &&
         "m_MesWindow is a button with texts on its children \"Mes\" and \"Name\"");
  m_NameText->SetText(boot::Localized(m_CharName, m_lang));
  m_TapButton->onClick.AddListener(*this, [this] { BTN_Message(); });
  m_open = true;
  m_MesCnt = 0;
  m_BtnTimer = 0;
  StartTyping();
}

void MessageController::StartTyping() {
  ResetTyping();
  m_skip = true;
  m_MesText->SetText("");
  m_DispText.reserve(Current().size());
}

// The counters of the typing start again on every message and after a completing tap.
void MessageController::ResetTyping() {
  m_TextCnt = 0;
  m_Byte = 0;
  m_DispText.clear();
  m_MesTimer = 0;
}

void MessageController::FixedUpdate() {
  if (!m_open) return;
  // Both timers run on while either is below the cap, so one may pass it; they are only compared
  // with much shorter times.
  if (m_MesTimer < kTimerCap || m_BtnTimer < kTimerCap) {
    const float step = time().FixedDeltaTime();
    m_MesTimer += step;
    m_BtnTimer += step;
  }
  if (m_skip && m_MesTimer > kTypeSeconds) TypeNext();
}

void MessageController::TypeNext() {
  const std::string_view message = Current();
  // The end is noticed one interval after the last character, and a tap before then still counts
  // as completing the message.
  if (m_Byte >= message.size()) {
    m_skip = false;
    ResetTyping();  // the text shown stays
    return;
  }
  const size_t length = NextCharacter(message, m_Byte);
  m_DispText.append(message.substr(m_Byte, length));
  m_Byte += length;
  ++m_TextCnt;
  m_MesText->SetText(m_DispText);
  m_MesTimer = 0;
}

// An accepted tap restarts the timer, so after completing a message the player must wait over half
// a second to leave it.
void MessageController::BTN_Message() {
  if (!m_open || m_BtnTimer <= kTapSeconds) return;
  m_BtnTimer = 0;
  if (m_skip) {
    m_MesText->SetText(Current());
    m_skip = false;
    ResetTyping();
    return;
  }
  m_MesText->SetText("");
  if (m_MesCnt + 1 < static_cast<int>(m_Message.size())) {
    ++m_MesCnt;
    StartTyping();
  } else {
    End();
  }
}

// Removing the listener pairs with PUB_MesOpen, which adds one at each opening; it also drops
// listeners added by others.
void MessageController::End() {
  m_open = false;
  m_skip = false;
  m_MesCnt = 0;
  ResetTyping();
  m_NameText->SetText("");
  m_MesText->SetText("");
  m_MesWindow->SetActive(false);
  m_TapButton->onClick.RemoveAllListeners();
}

}  // namespace hub
