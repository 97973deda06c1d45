/*
 * Builds one list entry per medal in Awake and afterwards only changes their texts, colours and
 * marks. The equipped medal lives in the save under SetMedal and is read again for each action,
 * while m_SelectMedal, m_SetOk and m_OutOk hold the current selection and are changed together by
 * Select. A tap goes through BTN_SelectMedal, which decides whether equipping or removing is
 * possible. BTN_SetMedal and BTN_OutMedal act on that decision, store the result and select the
 * medal again to bring the buttons up to date.
 */
#include "hub/MainMedalWindow.hpp"

#include <string>

#include "boot/SaveKeys.hpp"
#include "boot/SaveReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/LayoutElement.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "player/MainPlayerController.hpp"

namespace hub {
namespace {

using platform::Color;
using platform::Vec2;
namespace keys = boot::keys;

constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kYellow{1, 0.86f, 0.2f, 1};
constexpr Color kEquippedBlue{0.1f, 0.35f, 1, 1};
constexpr float kDimmed = 0.3f;

platform::Text& EntryText(platform::Scene& s, const std::string& name, platform::GameObject& entry,
                          platform::TextAnchor alignment) {
  platform::GameObject& o = s.CreateObject(name, &entry);
  o.AddComponent<platform::RectTransform>().Place(Vec2(0.5f), Vec2(0), Vec2(450, 60));
  o.GetComponent<platform::RectTransform>()->pivot = Vec2(0.5f);
  auto& text = o.AddComponent<platform::Text>();
  text.bold = true;
  text.fontSize = 30;
  text.alignment = alignment;
  return text;
}

// Only dims the button. A tap on a dimmed one is turned away by the m_SetOk and m_OutOk tests in
// its handler.
void Usable(platform::CanvasGroup& button, bool usable) {
  button.alpha = usable ? 1 : kDimmed;
}

}  // namespace

// Medals run from 0 to 30, so 40 gives 30 and -5 gives 0. kNoMedal would become medal 0, so it
// must not be passed through here to mean "none".
int MainMedalWindow::NearestMedal(int idx) {
  return boot::SaveReader::Nearest(idx, {0, kMedalNum - 1});
}

void MainMedalWindow::Awake() {
  platform::RequireSceneReferences(
      *this, "MainMedalWindow",
      {VALDRUNE_SCENE_REF(m_FrameImg), VALDRUNE_SCENE_REF(m_TitleText), VALDRUNE_SCENE_REF(SetBtnText),
       VALDRUNE_SCENE_REF(OutBtnText), VALDRUNE_SCENE_REF(m_TypeText), VALDRUNE_SCENE_REF(SetBtn),
       VALDRUNE_SCENE_REF(OutBtn)});
  m_lang = boot::StoredLanguage(store());
  if (platform::GameObject* hero = scene().FindWithTag("Player"))
    m_PlayCon = hero->GetComponent<player::MainPlayerController>();
  platform::GameObject* list = scene().Find("MedalList");
  platform::GameObject* viewport = list ? list->FindChild("Viewport") : nullptr;
  platform::GameObject* content = viewport ? viewport->FindChild("Content") : nullptr;
  platform::RequireSceneReferences(*this, "MainMedalWindow",
                                   {VALDRUNE_SCENE_REF(m_PlayCon), VALDRUNE_SCENE_REF(content)});
  // Without the content object no entry is built; Built() then stays false, and PUB_Open and
  // BTN_SelectMedal do nothing.
  if (!content) return;
  for (int n = 0; n < kMedalNum; ++n) BuildEntry(*content, n);
  ShowEntries(StoredSetMedal());
}

// Object names mix two counts: medal 0 is "Medal0" but holds "Text1" and "EText1", in line with
// the "No.1" shown to the player.
void MainMedalWindow::BuildEntry(platform::GameObject& content, int n) {
  platform::Scene& s = scene();
  const auto k = static_cast<size_t>(n);
  platform::GameObject& entry = s.CreateObject("Medal" + std::to_string(n), &content);
  entry.AddComponent<platform::RectTransform>().Place(Vec2(0.5f), Vec2(0), Vec2(0, 60));
  entry.AddComponent<platform::LayoutElement>().preferredHeight = 50;
  auto& frame = entry.AddComponent<platform::Image>();
  frame.sprite = m_FrameImg;
  frame.type = platform::Image::Type::kSliced;
  m_MedalFrames[k] = &frame;
  auto& button = entry.AddComponent<platform::Button>();
  button.tints = {kWhite, kWhite, kWhite, kWhite};
  // n is captured by value, since the parameter is gone by the time the button is tapped.
  button.onClick.AddListener(*this, [this, n] { BTN_SelectMedal(n); });

  platform::Text& name =
      EntryText(s, "Text" + std::to_string(n + 1), entry, platform::TextAnchor::kMiddleLeft);
  name.bestFit = true;
  name.minSize = 10;
  name.maxSize = 30;
  name.shadow = {true, Color(0.7f, 0.7f, 0.7f, 0.7f), Vec2(3, -3)};
  m_MedalNames[k] = &name;

  platform::Text& mark =
      EntryText(s, "EText" + std::to_string(n + 1), entry, platform::TextAnchor::kMiddleRight);
  mark.SetText("E");
  mark.color = kEquippedBlue;
  mark.outline = {true, kBlack, Vec2(2, 2)};
  m_MedalEs[k] = &mark.gameObject();
}

void MainMedalWindow::PUB_Open() {
  if (!Built()) return;
  m_lang = boot::StoredLanguage(store());
  const int equipped = StoredSetMedal();
  const boot::Caption captions[] = {
      {m_TitleText, &m_title}, {SetBtnText, &m_setBtn}, {OutBtnText, &m_outBtn}};
  boot::WriteCaptions(captions, m_lang);
  m_TypeText->SetText("");
  // Clears what the last showing left behind; with no medal equipped, this is the final state: no
  // selection, both buttons dimmed.
  Select(false, false, kNoMedal);
  HighlightFrame(kNoMedal);
  ShowEntries(equipped);
  if (equipped == kNoMedal) return;
  Select(false, true, equipped);
  ShowBonus(equipped);
  HighlightFrame(equipped);
}

void MainMedalWindow::BTN_SelectMedal(int idx) {
  if (!Built()) return;
  const int i = NearestMedal(idx);
  if (i != idx)
    log().Error("MedalWindow: " + std::to_string(idx) + " is no medal; medal " + std::to_string(i) +
                " selected");
  // Three cases: the equipped medal can only be removed, one not owned allows nothing and leaves
  // no selection, and another owned one can only be equipped. With medal 4 equipped, tapping 4
  // lights the remove button and tapping an owned 7 the equip button.
  if (i == StoredSetMedal())
    Select(false, true, i);
  else if (!Owned(i))
    Select(false, false, kNoMedal);
  else
    Select(true, false, i);
  ShowBonus(m_SelectMedal);
  HighlightFrame(i);
}

void MainMedalWindow::BTN_SetMedal() {
  // m_SetOk holds only for an owned medal that was not equipped when selected, so m_SelectMedal is
  // a valid index below.
  if (!m_SetOk) return;
  const int equipped = StoredSetMedal();
  m_MedalEs[static_cast<size_t>(m_SelectMedal)]->SetActive(true);
  if (equipped != kNoMedal) m_MedalEs[static_cast<size_t>(equipped)]->SetActive(false);
  store().SetInt(keys::SetMedal, m_SelectMedal);
  // Must follow the store: the call compares with the stored medal and so swaps the equip button
  // for the remove button.
  BTN_SelectMedal(m_SelectMedal);
  if (m_PlayCon) m_PlayCon->PUB_MedalSet();
}

void MainMedalWindow::BTN_OutMedal() {
  // Set only while the selected medal is the equipped one, so the selection is a valid medal when
  // it is selected again below.
  if (!m_OutOk) return;
  const int equipped = StoredSetMedal();
  if (equipped == kNoMedal) return;
  m_MedalEs[static_cast<size_t>(equipped)]->SetActive(false);
  store().SetInt(keys::SetMedal, kNoMedal);
  if (m_PlayCon) m_PlayCon->PUB_MedalSet();
  // With SetMedal now cleared, the same medal, if still owned, comes out as one that can be
  // equipped again.
  BTN_SelectMedal(m_SelectMedal);
}

void MainMedalWindow::ShowEntries(int equipped) {
  for (int n = 0; n < kMedalNum; ++n) {
    ShowName(n);
    // With kNoMedal no n matches, so each mark is hidden.
    m_MedalEs[static_cast<size_t>(n)]->SetActive(n == equipped);
  }
}

void MainMedalWindow::ShowName(int n) {
  platform::Text& name = *m_MedalNames[static_cast<size_t>(n)];
  const bool owned = Owned(n);
  const std::string number = "No." + std::to_string(n + 1) + " ";
  name.SetText(owned ? number + std::string(boot::Localized(m_MonsterName[static_cast<size_t>(n)], m_lang))
                     : number + "?????");
  name.color = Color(kBlack.r, kBlack.g, kBlack.b, owned ? 1 : 0.5f);
}

// The flags, the dimming and the selection change only here, so what the buttons show matches what
// their handlers accept.
void MainMedalWindow::Select(bool setOk, bool outOk, int selected) {
  m_SetOk = setOk;
  m_OutOk = outOk;
  Usable(*SetBtn, setOk);
  Usable(*OutBtn, outOk);
  m_SelectMedal = selected;
}

void MainMedalWindow::ShowBonus(int idx) {
  // A medal not owned keeps its bonus a secret.
  m_TypeText->SetText(idx == kNoMedal
                          ? std::string("????")
                          : std::string(boot::Localized(m_TypeMes[static_cast<size_t>(idx)], m_lang)));
}

void MainMedalWindow::HighlightFrame(int idx) {
  // Clearing all frames first leaves at most one yellow, without having to remember the previous
  // one.
  for (platform::Image* frame : m_MedalFrames) frame->color = kWhite;
  if (idx != kNoMedal) m_MedalFrames[static_cast<size_t>(idx)]->color = kYellow;
}

bool MainMedalWindow::Built() const {
  // Awake fills the entries in ascending order, so a last frame that is set means the ones before
  // it are too.
  return m_MedalFrames.back() != nullptr;
}

int MainMedalWindow::StoredSetMedal() const {
  return boot::SaveReader(store()).Int(keys::SetMedal, boot::defaults::SetMedal);
}

bool MainMedalWindow::Owned(int n) const {
  // Any stored value other than 0 counts as owned; a missing one reads as 0.
  return boot::SaveReader(store()).Int(keys::Medal(n), 0) != 0;
}

}  // namespace hub
