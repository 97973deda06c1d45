/*
 * Runs the tutorial as a chain of conversations and missions, each step started by a tap, a
 * finished text, a report from outside or a delayed Invoke. FixedUpdate types the open message
 * character by character, and BTN_Message completes it or moves on. MissonStep walks through the
 * control missions, MissonStep2 handles the monster and MissonStep3 the potion, after which
 * Epilogue, TutorialEnd and NextScene follow on timers. The three mission steps share m_MisCnt, so
 * each must leave it at 0 for the next.
 */
#include "tutorial/TutorialManager.hpp"

#include <cassert>
#include <charconv>

#include "boot/SaveKeys.hpp"
#include "hub/MessageController.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/core/World.hpp"
#include "platform/render/VirtualCamera.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiTweens.hpp"
#include "tutorial/TutorialPlayerController.hpp"

namespace tutorial {
namespace {

constexpr platform::Color kSpentGray{0.5f, 0.5f, 0.5f, 1};
constexpr float kMonoShade = 0.9f;
constexpr float kMonoShadeSeconds = 2;
constexpr float kMonoInSeconds = 1;
constexpr float kMonoOutSeconds = 0.7f;
constexpr float kEpilogueSeconds = 20;  // from the dark screen to the closing fade
constexpr float kNextSceneDelay = 2;

// When each epilogue line fades in and out, seconds after the screen starts to darken.
struct MonoTimes {
  float in;
  float out;
};
// Each line needs 1 s to appear and 0.7 s to go: the first is gone at 8.2, before the second
// starts at 8.3, and the last at 19.7, before the closing fade at 20.
constexpr std::array<MonoTimes, 3> kMonoTimes{{{2.5f, 7.5f}, {8.3f, 13.3f}, {14, 19}}};

template <class T>
T* ChildComponent(platform::GameObject& parent, std::string_view name) {
  platform::GameObject* child = parent.FindChild(name);
  return child ? child->GetComponent<T>() : nullptr;
}

// A percentage, written without allocating: mission 0 reports every physics step.
void ShowPercent(platform::Text& text, int percent) {
  std::array<char, 16> buffer{};
  // One byte is held back from to_chars so the percent sign always fits; the text goes out with
  // its length and needs no terminator.
  char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size() - 1, percent).ptr;
  *end++ = '%';
  text.SetText(std::string_view(buffer.data(), static_cast<size_t>(end - buffer.data())));
}

}  // namespace

void TutorialManager::Awake() {
  RequireReferences();
  SpawnAtAnchor(m_FadeOutImg);
  // Say picks its text by m_lang, so the language is read before any text is set.
  m_lang = boot::StoredLanguage(store());
  m_MesText = ChildComponent<platform::Text>(*m_MesWindow, "Mes");
  m_NameText = ChildComponent<platform::Text>(*m_MesWindow, "Name");
  m_TapButton = m_MesWindow->GetComponent<platform::Button>();
  assert(m_MesText && m_NameText && m_TapButton &&
         "m_MesWindow is a button with texts on its children \"Mes\" and \"Name\"");
  m_TapButton->onClick.AddListener(*this, [this] { BTN_Message(); });
  m_NameText->SetText(Say(m_CharName));
  m_MesText->SetText("");
  m_DispText.reserve(256);

  m_ItemButton->SetActive(false);
  m_PotionText->SetText(Say(m_PotionName));
  m_MPotionText->SetText(Say(m_MPotionName));
  m_GPotionText->SetText(Say(m_GPotionName));
  const std::array<const TextPair*, 3> ends{&EndMes1, &EndMes2, &EndMes3};
  for (size_t i = 0; i < m_MonoMes.size(); ++i) {
    m_MonoMes[i]->SetText(Say(*ends[i]));
    m_MonoGroups[i] = m_MonoMes[i]->gameObject().GetComponent<platform::CanvasGroup>();
    assert(m_MonoGroups[i] && "every epilogue text stands on a canvas group");
    m_MonoGroups[i]->alpha = 0;
  }
  m_MissonObj->SetActive(false);
  m_Clistal->SetActive(false);
  m_VCAM->priority = kCameraInUse;
  m_PerMes->color = m_NGColor;
  Invoke(&TutorialManager::Rady, 1.5f);
  Invoke(&TutorialManager::MessageStart, 3);
}

void TutorialManager::RequireReferences() const {
  // The two templates are not pointers, so a set one is reported through this as a non-null
  // pointer.
  platform::RequireSceneReferences(*this, "TutorialManager",
                                   {{m_FadeOutImg ? this : nullptr, "m_FadeOutImg"},
                                    {m_FadeInImg ? this : nullptr, "m_FadeInImg"},
                                    VALDRUNE_SCENE_REF(m_LoadTra),
                                    VALDRUNE_SCENE_REF(m_MesWindow),
                                    VALDRUNE_SCENE_REF(m_TapMesObj),
                                    VALDRUNE_SCENE_REF(m_Clistal),
                                    VALDRUNE_SCENE_REF(m_MagicWall),
                                    VALDRUNE_SCENE_REF(m_ItemButton),
                                    VALDRUNE_SCENE_REF(m_PotionNumText),
                                    VALDRUNE_SCENE_REF(m_PotionText),
                                    VALDRUNE_SCENE_REF(m_MPotionText),
                                    VALDRUNE_SCENE_REF(m_GPotionText),
                                    VALDRUNE_SCENE_REF(m_MonoImage),
                                    VALDRUNE_SCENE_REF(m_MonoMes[0]),
                                    VALDRUNE_SCENE_REF(m_MonoMes[1]),
                                    VALDRUNE_SCENE_REF(m_MonoMes[2]),
                                    VALDRUNE_SCENE_REF(m_MainCanvas),
                                    VALDRUNE_SCENE_REF(m_VCAM),
                                    VALDRUNE_SCENE_REF(m_VCAM2),
                                    VALDRUNE_SCENE_REF(m_PlayCon),
                                    VALDRUNE_SCENE_REF(m_MissonObj),
                                    VALDRUNE_SCENE_REF(m_MissonMes),
                                    VALDRUNE_SCENE_REF(m_PerMes)});
}

platform::GameObject& TutorialManager::SpawnAtAnchor(const platform::Template& tmpl) {
  return scene().Instantiate(tmpl, &m_LoadTra->gameObject(), m_LoadTra->position(),
                             platform::Quat(1, 0, 0, 0));
}

void TutorialManager::Rady() {
  m_MainCanvas->SetActive(false);
}

void TutorialManager::MessageStart() {
  StartConversation(1, true);
}

// ---- the captain's conversations ------------------------------------------------------------------

void TutorialManager::StartConversation(int event, bool tappable) {
  m_EventNum = event;
  m_open = true;
  // True while the message is still being typed; a tap then shows the rest instead of moving on.
  m_skip = true;
  m_MesWindow->SetActive(true);
  m_TapButton->SetInteractable(tappable);
  ResetTyping();
  m_MesText->SetText("");
}

std::string_view TutorialManager::Typed() const {
  switch (m_EventNum) {
    case 1:
      // m_MesCnt stays below the size of FirstMes here, because BTN_Message closes the
      // conversation as soon as the count reaches it.
      return Say(FirstMes[static_cast<size_t>(m_MesCnt)]);
    case 2:
      return Say(SecondMes);
    case 3:
      return Say(FinalMes);
    default:
      return {};
  }
}

void TutorialManager::FixedUpdate() {
  if (!m_open) return;
  // Both timers run on until both have reached the cap, which lies above the two thresholds, so
  // stopping them never blocks typing or a tap.
  if (m_MesTimer < kTimerCap || m_BtnTimer < kTimerCap) {
    const float step = time().FixedDeltaTime();
    m_MesTimer += step;
    m_BtnTimer += step;
  }
  // The wait must be exceeded: with steps of 0.02 s, for example, a character comes every third
  // step, at 0.06 s.
  if (!m_skip || m_MesTimer <= kTypeSeconds) return;
  if (m_EventNum < 1 || m_EventNum > 3) {
    m_MesTimer = 0;
    return;
  }
  TypeNext();
}

void TutorialManager::TypeNext() {
  const std::string_view message = Typed();
  // The end is noticed one typing interval after the last character. Conversation 2 takes no taps,
  // so its end schedules the next step itself.
  if (m_Byte >= message.size()) {
    m_skip = false;
    ResetTyping();  // the text shown stays
    if (m_EventNum == 2) Invoke(&TutorialManager::MissonStep2, 1);
    return;
  }
  // NextCharacter returns a length in bytes, so m_Byte moves on by whole characters while
  // m_TextCnt counts one for each.
  const size_t length = hub::MessageController::NextCharacter(message, m_Byte);
  m_DispText.append(message.substr(m_Byte, length));
  m_Byte += length;
  ++m_TextCnt;
  m_MesText->SetText(m_DispText);
  m_MesTimer = 0;
}

// Leaves the text on screen alone: callers that want it empty clear m_MesText themselves.
void TutorialManager::ResetTyping() {
  m_TextCnt = 0;
  m_Byte = 0;
  m_DispText.clear();
  m_MesTimer = 0;
}

void TutorialManager::ShowWholeMessage() {
  m_MesText->SetText(Typed());
  m_skip = false;
  ResetTyping();
}

void TutorialManager::BTN_Message() {
  // The tap timer runs only while a conversation is open and restarts at each accepted tap, so a
  // quick double tap counts once.
  if (!m_open || m_BtnTimer <= kTapSeconds) return;
  if (m_EventNum != 1 && m_EventNum != 3) return;
  m_BtnTimer = 0;
  if (m_skip) {
    ShowWholeMessage();
    return;
  }
  m_MesText->SetText("");
  if (m_EventNum == 3) {
    m_TapButton->SetInteractable(false);
    MissonStep3();
    return;
  }
  // Counts 0, 1 and 2 pick the three opening messages; at 3 the conversation ends and the first
  // control mission starts.
  ++m_MesCnt;
  if (m_MesCnt < static_cast<int>(FirstMes.size())) {
    m_skip = true;
    ResetTyping();
    return;
  }
  EndConversation();
  m_VCAM->priority = 0;
  m_MissonObj->SetActive(true);
  m_MainCanvas->SetActive(true);
  MissonStep();
}

void TutorialManager::EndConversation() {
  m_open = m_skip = false;
  m_MesCnt = 0;
  ResetTyping();
  m_MesText->SetText("");
  m_MesWindow->SetActive(false);
}

// ---- missions ----------------------------------------------------------------------------------

void TutorialManager::ShowMission(const TextPair& text) {
  m_MissonMes->SetText(Say(text));
  m_PerMes->SetText("0%");
  m_PerMes->color = m_NGColor;
}

void TutorialManager::ShowDone() {
  m_PerMes->SetText("OK");
  m_PerMes->color = m_OKColor;
}

// Always returns true, so a step can return its result as its own. m_cnt restarts for the next
// mission, and the one-second delay leaves the OK on screen.
bool TutorialManager::MissionDone() {
  ShowDone();
  m_cnt = 0;
  Invoke(&TutorialManager::MissonStep, 1);
  return true;
}

// Runs once per control mission and once more to close them: m_MisCnt 0 to 3 start a mission, and
// 4 opens conversation 2.
void TutorialManager::MissonStep() {
  if (m_MisCnt < kControlMissions) {
    if (m_MisCnt == kControlMissions - 1) m_Clistal->SetActive(true);
    ShowMission(MissontMes[static_cast<size_t>(m_MisCnt)]);
    // Mission 3 matches none of the hero's reports; the crystal finishes it through PUB_Step5.
    m_PlayCon->PUB_EventCnt(m_MisCnt);
    ++m_MisCnt;
    return;
  }
  m_MissonObj->SetActive(false);
  m_MainCanvas->SetActive(false);
  m_MagicWall->SetActive(false);
  m_TapMesObj->SetActive(false);
  StartConversation(2, false);
  m_VCAM2->priority = kCameraInUse;
  m_MisCnt = 0;
}

bool TutorialManager::PUB_Step1() {
  ++m_cnt;
  if (m_cnt < kMoveSteps) {
    // Three steps make one percent: step 299 shows 99%, and step 300 finishes the mission.
    ShowPercent(*m_PerMes, m_cnt / 3);
    return false;
  }
  return MissionDone();
}

bool TutorialManager::PUB_Step2() {
  ++m_cnt;
  // Three rolls finish it: 34, 68, then 102, which MissionDone replaces with OK at once.
  ShowPercent(*m_PerMes, 34 * m_cnt);
  return 34 * m_cnt >= 100 && MissionDone();
}

bool TutorialManager::PUB_Step3() {
  ++m_cnt;
  ShowPercent(*m_PerMes, 10 * m_cnt);
  return 10 * m_cnt >= 100 && MissionDone();
}

void TutorialManager::PUB_Step5() {
  MissionDone();
}

// Has two halves: with m_MisCnt 0, after conversation 2, it starts the hunt; with 1, after the
// monster's death, it opens conversation 3.
void TutorialManager::MissonStep2() {
  if (m_MisCnt == 0) {
    EndConversation();
    m_VCAM2->priority = 0;
    m_MissonObj->SetActive(true);
    m_MainCanvas->SetActive(true);
    ShowMission(MissontMes2);
    m_MisCnt = 1;
    return;
  }
  m_MissonObj->SetActive(false);
  m_MainCanvas->SetActive(false);
  m_MagicWall->SetActive(false);
  m_TapMesObj->SetActive(true);
  StartConversation(3, true);
  m_MisCnt = 0;
}

void TutorialManager::PUB_Step4() {
  ShowDone();
  Invoke(&TutorialManager::MissonStep2, 1);
}

// Also has two halves: the tap that ends conversation 3 starts the potion mission, and one second
// after the potion is used the epilogue begins.
void TutorialManager::MissonStep3() {
  if (m_MisCnt == 0) {
    EndConversation();
    m_MissonObj->SetActive(true);
    m_MainCanvas->SetActive(true);
    m_ItemButton->SetActive(true);
    ShowMission(MissontMes3);
    m_MisCnt = 1;
    m_PotionRuns = true;
    return;
  }
  m_MissonObj->SetActive(false);
  m_MainCanvas->SetActive(false);
  m_MagicWall->SetActive(false);
  m_MesWindow->SetActive(true);
  m_MisCnt = 0;
  Epilogue();
}

void TutorialManager::BTN_Potion() {
  if (!m_PotionRuns) return;
  // Cleared at once, so a second tap can neither heal again nor schedule another MissonStep3.
  m_PotionRuns = false;
  m_PotionNumText->SetText("x0");
  m_PotionNumText->color = kSpentGray;
  m_PlayCon->PUB_HPHeal(kPotionHeal);
  ShowDone();
  Invoke(&TutorialManager::MissonStep3, 1);
}

// ---- epilogue ----------------------------------------------------------------------------------

void TutorialManager::Epilogue() {
  EndConversation();
  m_MonoImage->gameObject().SetActive(true);
  m_EpilogueTweens[0] = platform::UiTweens::Fade(*this, *m_MonoImage, kMonoShade, kMonoShadeSeconds);
  for (size_t line = 0; line < kMonoTimes.size(); ++line) {
    FadeMono(line * 2 + 1, 1, kMonoTimes[line].in, kMonoInSeconds);
    FadeMono(line * 2 + 2, 0, kMonoTimes[line].out, kMonoOutSeconds);
  }
  Invoke(&TutorialManager::TutorialEnd, kEpilogueSeconds);
}

void TutorialManager::FadeMono(size_t slot, float alpha, float delay, float duration) {
  // slot must be at least 1: slots 3 and 4 both give (slot - 1) / 2 = 1, the second line, while 0
  // would wrap round to a huge index.
  platform::CanvasGroup& group = *m_MonoGroups[(slot - 1) / 2];
  m_EpilogueTweens[slot] = platform::UiTweens::Fade(*this, group, alpha, duration);
  m_EpilogueTweens[slot].SetDelay(delay);
}

void TutorialManager::TutorialEnd() {
  SpawnAtAnchor(m_FadeInImg);
  Invoke(&TutorialManager::NextScene, kNextSceneDelay);
}

void TutorialManager::NextScene() {
  // A repeated call neither stores nor loads again.
  if (m_Leaving) return;
  m_Leaving = true;
  store().SetInt(boot::keys::Tutorial, 1);
  world().LoadScene("Main");
}

}  // namespace tutorial
