/*
 * Runs the stage selection and the hero's trip from the hub to the chosen stage. Opening the
 * window refreshes captions, stars and closed stages from the save and the scene. A stage button
 * leads to StartJourney, which stops the music, spawns the fade and switches the area on; after
 * kArrival a delayed call teleports the hero and starts the stage's music, and after kCaption
 * another shows its name. m_areaNum carries the chosen main stage across these delays, so further
 * presses are ignored until the arrival.
 */
#include "hub/MainGateWindow.hpp"

#include "boot/SaveKeys.hpp"
#include "boot/SaveReader.hpp"
#include "dungeon/HintBarMessage.hpp"
#include "dungeon/STAGE_IDX.hpp"
#include "dungeon/STAGE_TYPE.hpp"
#include "platform/audio/MusicPlayer.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/MapTargetArrow.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/MainPlayerController.hpp"

namespace hub {
namespace {
constexpr float kArrival = 0.7f;  // seconds from the button to the hero's arrival, under the fade
constexpr float kCaption = 1.0f;  // seconds from the arrival to the stage's name

// The hint bar's area of each main stage, by STAGE_TYPE.
constexpr dungeon::STAGE_IDX kHintIdx[] = {dungeon::BASE, dungeon::CARVIN, dungeon::CLEVAR, dungeon::MASTIFF};

// The array index is also the key's number: star 0 of the main list is lit by BossEnd(0). A key
// that was never stored reads as 0 and leaves its star off.
template <size_t N>
void ShowStars(const std::array<platform::GameObject*, N>& stars, std::string (*key)(int),
               const platform::SaveStore& store) {
  for (size_t i = 0; i < N; ++i)
    stars[i]->SetActive(boot::SaveReader(store).Int(key(static_cast<int>(i)), 0) != 0);
}
}  // namespace

void MainGateWindow::Awake() {
  m_Player = scene().FindWithTag("Player");
  // Without a hero m_CharCon and m_PlayCon stay null, which is how the check below notices that he
  // is missing.
  if (m_Player) {
    m_CharCon = m_Player->GetComponent<platform::CharacterController>();
    m_PlayCon = m_Player->GetComponent<player::MainPlayerController>();
  }
  if (platform::GameObject* bar = scene().Find("HintBar"))
    m_HintBar = bar->GetComponent<dungeon::HintBarMessage>();
  m_Window = GetComponent<platform::WindowToggle>();
  // m_FadeInOutImg is tested as a condition, so its entry passes `this` merely as a non-null mark
  // that it is set.
  platform::RequireSceneReferences(
      *this, "MainGateWindow",
      {VALDRUNE_SCENE_REF(m_TitleText),
       VALDRUNE_SCENE_REF(m_MainTabText),
       VALDRUNE_SCENE_REF(m_EventTabText),
       VALDRUNE_SCENE_REF(m_MainList),
       VALDRUNE_SCENE_REF(m_EventList),
       VALDRUNE_SCENE_REF(m_MainTabImg),
       VALDRUNE_SCENE_REF(m_EventTabImg),
       VALDRUNE_SCENE_REF(m_BaseArea),
       VALDRUNE_SCENE_REF(m_MapArrow),
       {m_FadeInOutImg ? this : nullptr, "m_FadeInOutImg"},
       VALDRUNE_SCENE_REF(m_LoadTra),
       VALDRUNE_SCENE_REF(m_audio),
       // Found, not set: the hero by his tag, the bar by its name, the toggle on this object.
       VALDRUNE_SCENE_REF(m_CharCon),
       VALDRUNE_SCENE_REF(m_PlayCon),
       VALDRUNE_SCENE_REF(m_HintBar),
       VALDRUNE_SCENE_REF(m_Window)});
  // The main tab is chosen here and not in PUB_Open, so reopening the window keeps the tab last
  // used.
  ShowTab(true);
  ShowStageStates();
}

// ---- the window -------------------------------------------------------------------------------

void MainGateWindow::PUB_Open() {
  const int lang = boot::StoredLanguage(store());
  const boot::Caption captions[] = {
      {m_TitleText, &m_title}, {m_MainTabText, &m_Maintab}, {m_EventTabText, &m_Eventtab}};
  boot::WriteCaptions(captions, lang);
  for (size_t i = 0; i < kMainNum; ++i) {
    const boot::Caption stage[] = {{m_MainAreaText[i], &m_MainAreaName[i]},
                                   {m_MainAreaLVText[i], &m_MainArealv[i]}};
    boot::WriteCaptions(stage, lang);
  }
  for (size_t i = 0; i < kEventNum; ++i) {
    const boot::Caption stage[] = {{m_EventAreaText[i], &m_EventAreaName[i]},
                                   {m_EventAreaLVText[i], &m_EventArealv[i]}};
    boot::WriteCaptions(stage, lang);
  }
  ShowStars(m_MainAreaStar, &boot::keys::BossEnd, store());
  ShowStars(m_EventAreaStar, &boot::keys::SubEnd, store());
  ShowStageStates();
}

// A stage without an area is shown, dimmed and closed: no button leads into nothing.
void MainGateWindow::ShowStageStates() {
  // The button and the closed marker are each optional.
  const auto show = [](platform::Button* button, platform::GameObject* closed, bool open) {
    if (button) button->SetInteractable(open);
    if (closed) closed->SetActive(!open);
  };
  // The arrays begin with the first stage while type 0 is the base, so index 0 asks about type 1.
  for (size_t i = 0; i < kMainNum; ++i)
    show(m_MainAreaBtn[i], m_MainAreaClosed[i], Enterable(static_cast<int>(i) + 1));
  show(m_EventAreaBtn[0], m_EventAreaClosed[0], EventEnterable());
}

void MainGateWindow::BTN_MainTab() {
  ShowTab(true);
}

void MainGateWindow::BTN_EventTab() {
  ShowTab(false);
}

void MainGateWindow::ShowTab(bool main) {
  m_MainList->SetActive(main);
  m_EventList->SetActive(!main);
  m_MainTabImg->color = main ? kTabOn : kTabOff;
  m_EventTabImg->color = main ? kTabOff : kTabOn;
}

// ---- the journey ------------------------------------------------------------------------------

MainGateWindow::Stage MainGateWindow::MainStage(int stageType) const {
  // The keys stand in the order the arrow follows them, matching the two targets. For CARBINE and
  // CLEAVER the chest comes before the boss, for MASTIFF the boss before the chest. BASE or an
  // unknown number yields an empty Stage, which Enterable turns down.
  switch (static_cast<dungeon::STAGE_TYPE>(stageType)) {
    case dungeon::STAGE_TYPE::CARBINE:
      return {m_GreenWood, m_GreenWoodPos, &m_CarvinAreaTgt, boot::keys::Chest(1), boot::keys::BossEnd(0)};
    case dungeon::STAGE_TYPE::CLEAVER:
      return {m_Clistal, m_ClistalPos, &m_ClaverAreaTgt, boot::keys::Chest(2), boot::keys::BossEnd(1)};
    case dungeon::STAGE_TYPE::MASTIFF:
      return {m_Dangeon, m_DangeonPos, &m_MastiffAreaTgt, boot::keys::BossEnd(2), boot::keys::Chest(100)};
    case dungeon::STAGE_TYPE::BASE:
      break;
  }
  return {nullptr, nullptr, nullptr, {}, {}};
}

bool MainGateWindow::Enterable(int stageType) const {
  const Stage stage = MainStage(stageType);
  // Both are needed: the journey dereferences the area at the press and the arrival point after
  // the delay.
  return stage.area && stage.arrival;
}

bool MainGateWindow::EventEnterable() const {
  return m_Event1Area && m_Event1Pos;
}

bool MainGateWindow::Travelling() const {
  // True from the press until the hero arrives, which prevents a second fade and a change of
  // m_areaNum midway.
  return IsInvoking(&MainGateWindow::MainMoveOn) || IsInvoking(&MainGateWindow::EventMoveOn);
}

void MainGateWindow::BTN_01GreenWood() {
  EnterMainStage(dungeon::STAGE_TYPE::CARBINE);
}

void MainGateWindow::BTN_02Crystal() {
  EnterMainStage(dungeon::STAGE_TYPE::CLEAVER);
}

void MainGateWindow::BTN_03Castle() {
  EnterMainStage(dungeon::STAGE_TYPE::MASTIFF);
}

void MainGateWindow::EnterMainStage(dungeon::STAGE_TYPE stage) {
  const int stageType = static_cast<int>(stage);
  // Enterable also guards the lines below: only types with a filled Stage get as far as the
  // dereference and the kHintIdx lookup.
  if (Travelling() || !Enterable(stageType)) return;
  // The delayed calls take no argument, so the choice has to be kept in a member.
  m_areaNum = stageType;
  StartJourney(*MainStage(stageType).area, kHintIdx[stageType]);
  Invoke(&MainGateWindow::MainMoveOn, kArrival);
}

void MainGateWindow::BTN_01Event() {
  if (Travelling() || !EventEnterable()) return;
  StartJourney(*m_Event1Area, dungeon::THE_DARK);
  Invoke(&MainGateWindow::EventMoveOn, kArrival);
}

void MainGateWindow::StartJourney(platform::GameObject& area, int hintIdx) {
  m_PlayCon->PUB_SerchOff();  // no examine of the gate again while the screen fades
  m_audio->Stop();
  // The quaternion is the identity, w first, so the fade appears unturned.
  scene().Instantiate(m_FadeInOutImg, &m_LoadTra->gameObject(), m_LoadTra->position(),
                      platform::Quat(1, 0, 0, 0));
  m_Window->Hide();
  // Switched on ahead of the arrival, so the ground is there when the hero is set down. The hub
  // stays active until Teleport, and both exist during the fade.
  area.SetActive(true);
  m_HintBar->PUB_Message(hintIdx);
}

void MainGateWindow::Teleport(platform::Transform& arrival) {
  // The controller is off while the position is written straight to the transform, so the jump
  // does not count as its own movement.
  m_CharCon->SetEnabled(false);
  m_Player->transform().SetPosition(arrival.position());
  m_CharCon->SetEnabled(true);
  // Repeated because the hero has stood in the hub for another 0.7 seconds since StartJourney.
  m_PlayCon->PUB_SerchOff();
  // Last, once the hero no longer stands in the hub.
  m_BaseArea->SetActive(false);
}

// For CARBINE, the arrow points at target 0 until Chest(1) is stored, then at target 1 until
// BossEnd(0) is, then at nothing. The second key is not looked at before the first is stored, so a
// beaten boss does not move the arrow past an unopened chest.
platform::GameObject* MainGateWindow::ArrowTarget(int stageType) const {
  const Stage stage = MainStage(stageType);
  if (!stage.targets) return nullptr;
  if (!Stored(stage.firstKey)) return (*stage.targets)[0];
  if (!Stored(stage.secondKey)) return (*stage.targets)[1];
  return nullptr;
}

bool MainGateWindow::Stored(const std::string& key) const {
  return boot::SaveReader(store()).Int(key, 0) != 0;
}

void MainGateWindow::MainMoveOn() {
  const Stage stage = MainStage(m_areaNum);
  // Not null here, since EnterMainStage checked Enterable before scheduling this call.
  Teleport(*stage.arrival);
  m_MapArrow->SetTarget(ArrowTarget(m_areaNum));
  Invoke(&MainGateWindow::StageNameView, kCaption);
  // Indexed by stage type, so CARBINE's music is entry 1, although its button is entry 0.
  m_audio->clip = m_WolrdBGM[static_cast<size_t>(m_areaNum)];
  m_audio->Play();
}

void MainGateWindow::EventMoveOn() {
  Teleport(*m_Event1Pos);
  Invoke(&MainGateWindow::SubStageNameView, kCaption);
  m_audio->clip = m_SubWolrdBGM[0];
  m_audio->Play();
}

void MainGateWindow::StageNameView() {
  m_PlayCon->PUB_StageNameView(m_areaNum);
}

void MainGateWindow::SubStageNameView() {
  m_PlayCon->PUB_SubStageNameView();
}

}  // namespace hub
