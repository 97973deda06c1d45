/*
 * Runs a boss's introduction as a chain of Invoke calls, each delay counted from the step that
 * queues it. PUB_Move leads to MoveOn and then BossView, which queues two branches: AnmationPlay
 * followed by Voice, and ViewEnd followed by FadeDisActive. The second branch sets the length: 0.7
 * + 1 + 5 + 1.5 = 8.2 s. The pending calls are also the record that an introduction is running.
 * Separately, OnEnable reads the boss's completion flag from the store and shuts the gate if it is
 * set.
 */
#include "dungeon/BossGateController.hpp"

#include <string>

#include "boot/SaveReader.hpp"
#include "enemies/MainBossController.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/SoundPlayer.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiTweens.hpp"
#include "player/MainPlayerController.hpp"

namespace dungeon {
using platform::Vec3;

namespace {
constexpr float kBannerOpen = 2;  // seconds the banner takes to open
constexpr float kNameDelay = 1.5f;
constexpr float kFade = 0.5f;          // seconds of every fade of the names and the black
constexpr float kBlackInDelay = 4.5f;  // from BossView
constexpr float kBlackOutDelay = 1;    // from ViewEnd
}  // namespace

void BossGateController::Awake() {
  FindObjects();
  RequireReferences();
  // Comes after RequireReferences, which is where a missing animator or controller gets reported.
  // The id is kept for AnmationPlay.
  m_VoiceState = m_BossAnimator->StateId("Voice");
}

// Each lookup is guarded, so a missing object only leaves its pointer null, and RequireReferences
// can then report it by name. This has to run first for that reason.
void BossGateController::FindObjects() {
  if (platform::GameObject* se = scene().FindWithTag("SEAudio"))
    m_audio = se->GetComponent<platform::SoundPlayer>();
  m_Player = scene().FindWithTag("Player");
  if (m_Player) {
    m_CharCon = m_Player->GetComponent<platform::CharacterController>();
    m_PlayCon = m_Player->GetComponent<player::MainPlayerController>();
  }
  if (m_BossControl) m_Boss = m_BossControl->GetComponent<enemies::MainBossController>();
  if (m_BossName) m_NameGroup = m_BossName->GetComponent<platform::CanvasGroup>();
  if (m_BossNameSub) m_SubGroup = m_BossNameSub->GetComponent<platform::CanvasGroup>();
  if (m_BlackFade) m_BlackImage = m_BlackFade->GetComponent<platform::Image>();
}

// The conditional entries avoid dereferencing a parent object that is itself missing. The two
// texts are checked here although no member holds them, because PUB_Move fetches them again and
// uses them unchecked.
void BossGateController::RequireReferences() const {
  platform::RequireSceneReferences(
      *this, "BossGateController",
      {{m_FadeInOutImg ? this : nullptr, "m_FadeInOutImg"},
       VALDRUNE_SCENE_REF(m_LoadTra),
       VALDRUNE_SCENE_REF(m_move),
       VALDRUNE_SCENE_REF(m_MainCanvas),
       VALDRUNE_SCENE_REF(m_MiniMap),
       VALDRUNE_SCENE_REF(m_BossCamAngle),
       VALDRUNE_SCENE_REF(m_BossNameLabel),
       {m_BossName ? m_BossName->GetComponent<platform::Text>() : nullptr, "the text of m_BossName"},
       {m_BossNameSub ? m_BossNameSub->GetComponent<platform::Text>() : nullptr, "the text of m_BossNameSub"},
       {m_NameGroup, "the canvas group of m_BossName"},
       {m_SubGroup, "the canvas group of m_BossNameSub"},
       {m_BlackImage, "the image of m_BlackFade"},
       VALDRUNE_SCENE_REF(m_BossAnimator),
       {m_BossAnimator ? m_BossAnimator->controller.get() : nullptr, "the controller of m_BossAnimator"},
       {m_Boss, "the MainBossController of m_BossControl"},
       VALDRUNE_SCENE_REF(m_Coll),
       VALDRUNE_SCENE_REF(m_EF),
       VALDRUNE_SCENE_REF(m_EF2),
       VALDRUNE_SCENE_REF(m_EF3),
       VALDRUNE_SCENE_REF(m_Voice),
       // Found, not set: by tag.
       VALDRUNE_SCENE_REF(m_audio),
       VALDRUNE_SCENE_REF(m_CharCon),
       VALDRUNE_SCENE_REF(m_PlayCon)});
}

// Each time the area comes on: a beaten boss's room cannot be entered again. A flag out of range
// reads as the nearest valid value.
void BossGateController::OnEnable() {
  const std::string key = enemies::MainBossController::CompletionKey(m_EventFlag, m_BossIdx);
  // A flag that was never saved reads as 0, which leaves the gate as the scene set it up.
  if (boot::SaveReader(store()).Int(key, 0) == 0) return;
  // These are only ever switched off; nothing in this class turns the collider or the effects back
  // on.
  m_Coll->SetEnabled(false);
  m_EF->SetActive(false);
  m_EF2->SetActive(false);
  m_EF3->SetActive(false);
}

// Each step queues its successor before it returns, so some call is pending from PUB_Move until
// FadeDisActive. After Voice, 1.5 s into BossView, it is ViewEnd, queued for 5 s, that keeps this
// true.
bool BossGateController::Presenting() const {
  using G = BossGateController;
  return IsInvoking(&G::MoveOn) || IsInvoking(&G::BossView) || IsInvoking(&G::AnmationPlay) ||
         IsInvoking(&G::Voice) || IsInvoking(&G::ViewEnd) || IsInvoking(&G::FadeDisActive);
}

void BossGateController::ShowHud(bool shown) {
  m_MainCanvas->alpha = shown ? 1.0f : 0.0f;
  m_MainCanvas->interactable = m_MainCanvas->blocksRaycasts = shown;
  // Must be read before the next line switches the map off. Two hides in a row would record the
  // map as off, so every hide needs its show: PUB_Move hides and ViewEnd shows.
  if (!shown) m_MapWasOn = m_MiniMap->activeSelf();
  m_MiniMap->SetActive(shown && m_MapWasOn);
}

void BossGateController::PUB_Move() {
  if (Presenting()) return;
  m_PlayCon->PUB_SerchOff();  // no second examine while the screen fades
  // Read at each examine and not in Awake, so a language changed in the meantime is respected.
  const int lang = boot::StoredLanguage(store());
  m_BossName->GetComponent<platform::Text>()->SetText(boot::Localized(m_BossNameStr, lang));
  m_BossNameSub->GetComponent<platform::Text>()->SetText(boot::Localized(m_BossNameSubStr, lang));
  m_NameGroup->alpha = 0;
  m_SubGroup->alpha = 0;
  // With a height of 0 the banner can be active and still show nothing; BossView then scales it to
  // full size, which opens it vertically.
  m_BossNameLabel->transform().SetLocalScale(Vec3(1, 0, 1));
  m_BossNameLabel->SetActive(true);
  m_BlackFade->SetActive(true);
  m_PlayCon->PUB_WrapBallUseMode(false);
  scene().Instantiate(m_FadeInOutImg, &m_LoadTra->gameObject(), m_LoadTra->position(),
                      platform::Quat(1, 0, 0, 0));
  ShowHud(false);
  Invoke(&BossGateController::MoveOn, kMoveOn);
}

// The stage's area stays on (the room is part of it) and its music goes on playing.
void BossGateController::MoveOn() {
  m_BossCamAngle->SetActive(true);
  m_CharCon->Teleport(m_move->position());
  m_PlayCon->PUB_SerchOff();
  Invoke(&BossGateController::BossView, kBossView);
}

void BossGateController::BossView() {
  platform::Tweens::Of(world()).Scale(*this, m_BossNameLabel->transform(), Vec3(1), kBannerOpen);
  // The names wait 1.5 s and fade for 0.5 s, so they are fully visible at 2 s, just as the banner
  // finishes opening.
  platform::UiTweens::Fade(*this, *m_NameGroup, 1, kFade).SetDelay(kNameDelay);
  platform::UiTweens::Fade(*this, *m_SubGroup, 1, kFade).SetDelay(kNameDelay);
  Invoke(&BossGateController::AnmationPlay, kAnmationPlay);
  Invoke(&BossGateController::ViewEnd, kViewEnd);
  // Starts at 4.5 s and takes 0.5 s, so the screen is fully black at 5 s, when ViewEnd switches
  // the boss camera off and brings the HUD back. Changing kViewEnd or either fade time alone would
  // expose that switch.
  platform::UiTweens::Fade(*this, *m_BlackImage, 1, kFade).SetDelay(kBlackInDelay);
}

void BossGateController::AnmationPlay() {
  m_BossAnimator->Play(m_VoiceState);
  Invoke(&BossGateController::Voice, kVoice);
}

void BossGateController::Voice() {
  m_audio->PlayOneShot(*m_Voice);
}

void BossGateController::ViewEnd() {
  m_BossNameLabel->SetActive(false);
  m_BossCamAngle->SetActive(false);
  ShowHud(true);
  // The black holds for 1 s and clears in 0.5 s, which matches kFadeDisActive at 1.5 s. A shorter
  // kFadeDisActive would cut the fade off.
  platform::UiTweens::Fade(*this, *m_BlackImage, 0, kFade).SetDelay(kBlackOutDelay);
  Invoke(&BossGateController::FadeDisActive, kFadeDisActive);
}

void BossGateController::FadeDisActive() {
  m_BlackFade->SetActive(false);
  // Set in the last step, so the introduction does not raise the boss's flag before the picture is
  // clear.
  m_Boss->m_Execute = true;
}

}  // namespace dungeon
