/*
 * Turns the HUD, puzzle camera, blend, black screen and hero hold on and off, setting a flag with
 * each change and clearing it once that change is put back. Bind must come first, as the steps use
 * the stored references without null checks. Restore reads the flags to undo a scene that was cut
 * short.
 */
#include "dungeon/SwitchCutScene.hpp"

#include "platform/core/Component.hpp"
#include "platform/render/CameraBrain.hpp"
#include "platform/render/VirtualCamera.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/UiTweens.hpp"
#include "player/MainPlayerController.hpp"

namespace dungeon {

void SwitchCutScene::Bind(platform::Component& owner, const Refs& refs) {
  owner_ = &owner;
  refs_ = refs;
  black_ = refs.blackFade ? refs.blackFade->GetComponent<platform::Graphic>() : nullptr;
}

void SwitchCutScene::HudOff() {
  refs_.canvas->SetActive(false);
  hudOff_ = true;
}

void SwitchCutScene::HudOn() {
  refs_.canvas->SetActive(true);
  hudOff_ = false;
}

void SwitchCutScene::CameraOn() {
  refs_.vcam->priority = kCameraOnPriority;
  cameraOn_ = true;
}

void SwitchCutScene::CameraOff() {
  refs_.vcam->priority = 0;
  cameraOn_ = false;
}

void SwitchCutScene::CutBlend() {
  refs_.brain->defaultBlend.style = platform::CameraBrain::BlendStyle::kCut;
  cut_ = true;
}

void SwitchCutScene::EaseInBlend() {
  refs_.brain->defaultBlend.style = platform::CameraBrain::BlendStyle::kEaseInOut;
  cut_ = false;
}

void SwitchCutScene::BlackIn() {
  refs_.blackFade->SetActive(true);
  blackShown_ = true;
  BlackFade(1, 0);
}

// Kills the earlier fade first, so one still waiting out its delay cannot pull the alpha back
// later. Needs a black image given to Bind.
void SwitchCutScene::BlackFade(float alpha, float delay) {
  blackTween_.Kill();
  blackTween_ = platform::UiTweens::Fade(*owner_, *black_, alpha, kBlackSeconds).SetDelay(delay);
}

void SwitchCutScene::BlackEnd() {
  blackTween_.Kill();
  black_->SetAlpha(0);
  refs_.blackFade->SetActive(false);
  blackShown_ = false;
}

void SwitchCutScene::Hold() {
  refs_.hero->m_EventOn = true;
  held_ = true;
}

void SwitchCutScene::Free() {
  refs_.hero->m_EventOn = false;
  held_ = false;
}

// A step that never ran leaves its flag false, so an owner that binds a null brain and black
// image, as the number puzzle does, never reaches those pointers here.
void SwitchCutScene::Restore() {
  if (hudOff_) HudOn();
  if (cameraOn_) CameraOff();
  if (cut_) EaseInBlend();
  if (blackShown_) BlackEnd();
  if (held_) Free();
}

}  // namespace dungeon
