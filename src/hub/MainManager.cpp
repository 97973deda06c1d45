/*
 * Runs an entry to the hub as a chain of timed calls set off by Start. The save decides the
 * branch: a first entry goes through FirstGameExp, its message timers, FirstEnd and FadeDisActive,
 * a later one goes straight to FadeEnd, where both meet. Timers only choose the current message;
 * FixedUpdate types it, sharing m_MesCnt, m_TextCnt, m_Byte and m_open with them. Independently,
 * DelaySetUp, DelayMove and DelayClose open the list windows, scroll them and close them again,
 * and must run in that order.
 */
#include "hub/MainManager.hpp"

#include <algorithm>

#include "boot/SaveKeys.hpp"
#include "boot/SaveReader.hpp"
#include "dungeon/HintBarMessage.hpp"
#include "dungeon/STAGE_IDX.hpp"
#include "dungeon/STAGE_TYPE.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiTweens.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/MainPlayerController.hpp"

namespace hub {
namespace {

constexpr float kExplanationDelay = 2;  // after start
constexpr float kLaterEntryNameDelay = 3;
constexpr float kSetUpDelay = 0.1f;
// The windows are open only as long as their lists need to be laid out once: open longer, the
// modal ones would take the player's first taps, which the opening fade lets through.
constexpr float kScrollDelay = 0.05f;
constexpr float kCloseDelay = 0.05f;
constexpr float kAttackInfoDelay = 1;

// From the start of the explanation.
constexpr float kStillMessageTimes[] = {3, 6, 10, 12.5f};
// Nine times here and four above make 13 advances, which lead from message 0 to message 13, the
// last of kMessages. A new message needs a new time in one of the two lists.
constexpr float kCameraMessageTimes[] = {16, 19, 23, 26, 29, 33, 35.5f, 40, 44};
// The fade takes kBlackSeconds, so 46 + 0.5 = 46.5: the screen is fully black just as FirstEnd
// rearranges the scene at kEndTime.
constexpr float kBlackInTime = 46;
constexpr float kEndTime = 46.5f;
constexpr float kBlackSeconds = 0.5f;
constexpr float kBlackOutDelay = 1;
// kBlackOutDelay + kBlackSeconds = 1 + 0.5, so the black object is switched off only once its
// image has faded out.
constexpr float kFadeAwayDelay = 1.5f;

constexpr const char* kHubWindows[hub::MainManager::kHubWindowCount] = {
    "ItemWindow", "ToolWindow", "ItemShopWindow", "ChangeSkinWindow", "MedalWindow"};
constexpr const char* kHubLists[] = {"CommandItemList", "CommandToolList", "ShopItemList", "SwordList",
                                     "ShiledList",      "SPList",          "MedalList"};
// Of the three skin lists only the sword's stays active: the wardrobe opens on it.
constexpr const char* kHiddenSkinLists[] = {"ShiledList", "SPList"};

constexpr int kSkinRarities = 4;
constexpr int kSkinsPerRarity = 10;
constexpr int kMedals = 31;
constexpr int kTools = 3;
constexpr int kDebugGold = 12345;
constexpr int kDebugLevel = 50;

// Bytes of the character starting at `at`: a whole UTF-8 sequence is never shown in part.
size_t CharacterBytes(std::string_view text, size_t at) {
  // The lead byte alone gives the length: "A" is below 0x80 and takes 1 byte, while "魔" starts
  // with 0xE9 and takes 3. `at` must be the start of a character, inside the text.
  const auto lead = static_cast<unsigned char>(text[at]);
  const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  // A sequence cut off by the end of the text is shortened to what is left, so callers never step
  // past the end.
  return std::min(length, text.size() - at);
}

size_t CharacterCount(std::string_view text) {
  size_t count = 0;
  // CharacterBytes is at least 1 here, so the loop ends; an empty text counts 0.
  for (size_t at = 0; at < text.size(); at += CharacterBytes(text, at)) ++count;
  return count;
}

}  // namespace

void MainManager::Awake() {
  platform::RequireSceneReferences(
      *this, "MainManager",
      {VALDRUNE_SCENE_REF(m_LoadTra), VALDRUNE_SCENE_REF(m_MainCanvas), VALDRUNE_SCENE_REF(m_Dore),
       VALDRUNE_SCENE_REF(m_DorePos), VALDRUNE_SCENE_REF(m_BlackFade), VALDRUNE_SCENE_REF(m_MesWindow),
       VALDRUNE_SCENE_REF(m_NameText), VALDRUNE_SCENE_REF(m_MesText), VALDRUNE_SCENE_REF(m_HintBar)});
  m_BlackImage = m_BlackFade->GetComponent<platform::Image>();
}

void MainManager::Start() {
  if (m_FadeOutImg) scene().Instantiate(m_FadeOutImg, &m_LoadTra->gameObject(), m_LoadTra->position(), {});
  m_lang = boot::StoredLanguage(store());
  platform::GameObject* hero = scene().FindWithTag("Player");
  m_PlayCon = hero ? hero->GetComponent<player::MainPlayerController>() : nullptr;
  const boot::SaveReader saved(store());
  // FirstGame is written only in FadeDisActive, so an explanation broken off before its end plays
  // again at the next entry.
  if (saved.Int(boot::keys::FirstGame, 0) != 0) {
    PlaceDoreAfterExplanation();
    for (platform::GameObject* cam : m_1stCams) cam->SetActive(false);
    Invoke(&MainManager::FadeEnd, kLaterEntryNameDelay);
  } else {
    Invoke(&MainManager::FirstGameExp, kExplanationDelay);
  }
  Invoke(&MainManager::DelaySetUp, kSetUpDelay);
  m_HintBar->PUB_Message(dungeon::BASE);
  ApplyDebugSwitches();
}

// The values go into the save itself and therefore stay there after a switch is turned off again.
void MainManager::ApplyDebugSwitches() {
  platform::SaveStore& s = store();
  if (m_DebugGoldAll) s.SetInt(boot::keys::GOLD, kDebugGold);
  if (m_DebugMagicToolAll)
    for (int n = 0; n < kTools; ++n) s.SetInt(boot::keys::Tool(n), 1);
  if (m_DebugSkinAll)
    for (int r = 0; r < kSkinRarities; ++r)
      for (int n = 0; n < kSkinsPerRarity; ++n) {
        s.SetInt(boot::keys::SwordSkin(r, n), 1);
        s.SetInt(boot::keys::ShiledSkin(r, n), 1);
        s.SetInt(boot::keys::SPSkin(r, n), 1);
      }
  if (m_DebugLevel10) s.SetInt(boot::keys::LV, kDebugLevel);
  if (m_DebugMedalAll)
    for (int n = 0; n < kMedals; ++n) s.SetInt(boot::keys::Medal(n), 1);
}

void MainManager::PlaceDoreAfterExplanation() {
  m_Dore->transform().SetPosition(m_DorePos->position());
  m_Dore->transform().SetRotation(m_DorePos->rotation());
}

void MainManager::FirstGameExp() {
  m_BlackFade->SetActive(true);
  ShowHud(false);
  // Japanese is typed by character; any other language gets no interval, and TypeNext puts up
  // language 1 as a whole.
  m_IntervalSec = m_lang == 0 ? kJapaneseIntervalSec : 0;
  m_MesWindow->SetActive(true);
  m_NameText->SetText(boot::Localized(m_MegamiDore, m_lang));
  // These delays count from this call, itself kExplanationDelay after Start, so FirstEnd comes 2 +
  // 46.5 = 48.5 seconds after Start.
  for (float t : kStillMessageTimes) Invoke(&MainManager::NotCamMoveMes, t);
  for (float t : kCameraMessageTimes) Invoke(&MainManager::CamMoveMes, t);
  FadeBlack(1, kBlackInTime);
  Invoke(&MainManager::FirstEnd, kEndTime);
  // Message 0 has no timer of its own and starts here; the timers bring the ones after it.
  StartMessage();
}

// Hidden by opacity the HUD takes no taps; the hero stays out of fights meanwhile.
void MainManager::ShowHud(bool shown) {
  m_MainCanvas->alpha = shown ? 1.0f : 0.0f;
  if (m_MapCamera) m_MapCamera->SetActive(shown);
  if (m_PlayCon) m_PlayCon->PUB_EventMode(!shown);
}

void MainManager::StartMessage() {
  m_DispText.clear();
  m_TextCnt = 0;
  m_Byte = 0;
  m_MesTimer = 0;
  m_open = true;  // the last message stays shown until the first character of this one replaces it
}

void MainManager::NotCamMoveMes() {
  // Stops at the last message, which keeps m_MesCnt a valid index into m_MesStr however many
  // timers fire.
  if (m_MesCnt + 1 >= kMessages) return;
  ++m_MesCnt;
  StartMessage();
}

void MainManager::CamMoveMes() {
  // With fewer viewpoints than camera times the text still advances. With ten, the nine calls
  // switch off 0 to 8 and the tenth stays until FirstEnd.
  if (m_CamCnt < static_cast<int>(m_1stCams.size()))
    m_1stCams[static_cast<size_t>(m_CamCnt)]->SetActive(false);
  NotCamMoveMes();
  ++m_CamCnt;
}

void MainManager::FixedUpdate() {
  if (!m_open) return;
  // The step that passes the interval types nothing yet. With steps of 0.02 s and an interval of
  // 0.05 s, three steps raise the timer to 0.06 and the fourth types a character.
  if (m_MesTimer <= m_IntervalSec) {
    m_MesTimer += time().DeltaTime();
    return;
  }
  m_MesTimer = 0;
  TypeNext();
}

void MainManager::TypeNext() {
  const std::string_view text = boot::Localized(m_MesStr[static_cast<size_t>(m_MesCnt)], m_lang);
  const int length = static_cast<int>(CharacterCount(text));
  // The end is noticed one call after the last character. An empty message ends here at once and
  // leaves the previous text on screen.
  if (m_TextCnt >= length) {
    m_open = false;
    return;
  }
  if (m_lang == 1) {
    m_DispText.assign(text);
    m_Byte = text.size();
    // One short of the length, so that the increment below completes the count and the next call
    // ends the typing.
    m_TextCnt = length - 1;
  } else {
    const size_t bytes = CharacterBytes(text, m_Byte);
    m_DispText.append(text.substr(m_Byte, bytes));
    m_Byte += bytes;
  }
  m_MesText->SetText(m_DispText);
  ++m_TextCnt;
}

void MainManager::FadeBlack(float alpha, float delay) {
  if (!m_BlackImage) return;
  m_BlackTween = platform::UiTweens::Fade(*this, *m_BlackImage, alpha, kBlackSeconds);
  m_BlackTween.SetDelay(delay);
}

// Runs behind the full black, which hides the jump of Dore, the viewpoint change and the return of
// the HUD.
void MainManager::FirstEnd() {
  PlaceDoreAfterExplanation();
  m_MesWindow->SetActive(false);
  m_open = false;
  for (platform::GameObject* cam : m_1stCams) cam->SetActive(false);
  ShowHud(true);
  FadeBlack(0, kBlackOutDelay);
  Invoke(&MainManager::FadeDisActive, kFadeAwayDelay);
}

void MainManager::FadeDisActive() {
  m_BlackFade->SetActive(false);
  store().SetInt(boot::keys::FirstGame, 1);
  FadeEnd();
}

void MainManager::FadeEnd() {
  ShowHubName();
  // Checked on both branches, so a save that has seen the explanation but not this message still
  // gets it.
  if (boot::SaveReader(store()).Int(boot::keys::AttackInfo, 0) == 0)
    Invoke(&MainManager::AttackInfoMessage, kAttackInfoDelay);
}

void MainManager::ShowHubName() {
  if (m_PlayCon) m_PlayCon->PUB_StageNameView(static_cast<int>(dungeon::STAGE_TYPE::BASE));
}

void MainManager::AttackInfoMessage() {
  // Marked before the window opens, so that FadeEnd does not offer it again on the next entry.
  store().SetInt(boot::keys::AttackInfo, 1);
  if (m_lang == 0) platform::WindowToggle::ToggleAll(world(), "AttackInfoWindow", true);
}

void MainManager::DelaySetUp() {
  // A window something else has opened already (a showcase's) stays open afterwards.
  m_OpenBefore.fill(false);
  for (size_t i = 0; i < std::size(kHubWindows); ++i) {
    platform::GameObject* window = scene().Find(kHubWindows[i]);
    auto* toggle = window ? window->GetComponent<platform::WindowToggle>() : nullptr;
    // Must be read before ToggleAll below, which would make each window look open. A window that
    // is not found counts as closed.
    m_OpenBefore[i] = toggle && toggle->isOn();
    platform::WindowToggle::ToggleAll(world(), kHubWindows[i], true);
  }
  Invoke(&MainManager::DelayMove, kScrollDelay);
}

// Runs while the windows are open, since the lists need their layout before a scroll position can
// be set; 1 is the top.
void MainManager::DelayMove() {
  for (const char* name : kHubLists) {
    platform::GameObject* list = scene().Find(name);
    auto* view = list ? list->GetComponent<platform::ScrollView>() : nullptr;
    if (view) view->SetVerticalNormalizedPosition(1);
  }
  Invoke(&MainManager::DelayClose, kCloseDelay);
}

void MainManager::DelayClose() {
  // The two lists are hidden only now because DelayMove had to scroll them first.
  for (const char* name : kHiddenSkinLists)
    if (platform::GameObject* list = scene().Find(name)) list->SetActive(false);
  for (size_t i = 0; i < std::size(kHubWindows); ++i)
    if (!m_OpenBefore[i]) platform::WindowToggle::ToggleAll(world(), kHubWindows[i], false);
}

}  // namespace hub
