#include "player/FixedFloatingJoystick.hpp"

#include <cmath>

#include "platform/core/Scene.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/ui/PointerHandler.hpp"
#include "platform/ui/RectTransform.hpp"
#include "player/MainPlayerController.hpp"
#include "player/RectTransformExtensions.hpp"

namespace player {

namespace {
constexpr float kTapSlack = 0.2f;  // anchored units the handle may move in a tap
const platform::Vec2 kAwayFromCentre{1, 1};
}  // namespace

bool FixedFloatingJoystick::IsTap(platform::Vec2 startPos, platform::Vec2 handlePos) {
  const platform::Vec2 d = startPos - handlePos;
  return std::abs(d.x) < kTapSlack && std::abs(d.y) < kTapSlack;
}

void FixedFloatingJoystick::Awake() {
  platform::RequireSceneReferences(*this, "FixedFloatingJoystick",
                                   {VALDRUNE_SCENE_REF(background), VALDRUNE_SCENE_REF(handle)});
}

void FixedFloatingJoystick::Start() {
  RectTransformExtensions::SetAnchorWithKeepingPosition(*background, platform::Vec2(0));
  if (platform::GameObject* hero = scene().FindWithTag("Player"))
    m_MPC = hero->GetComponent<MainPlayerController>();
  InitPos = background->anchoredPosition;
  VirtualJoystick::Start();
  // A press and release that cannot be a tap: the handle is moved away before the release.
  platform::PointerData data;
  OnPointerDown(data);
  handle->anchoredPosition = kAwayFromCentre;
  OnPointerUp(data);
}

void FixedFloatingJoystick::OnPointerDown(platform::PointerData& data) {
  m_StartPos = handle->anchoredPosition;
  // Floating: the stick comes to the finger, so the handle starts centred under it.
  background->anchoredPosition = ScreenPointToAnchoredPosition(data.position);
  VirtualJoystick::OnPointerDown(data);
}

void FixedFloatingJoystick::OnPointerUp(platform::PointerData& data) {
  if (IsTap(m_StartPos, handle->anchoredPosition)) Tap();
  background->anchoredPosition = InitPos;
  VirtualJoystick::OnPointerUp(data);
}

void FixedFloatingJoystick::Tap() {
  if (m_MPC) m_MPC->PUB_Action();
}

void FixedFloatingJoystick::OnDisable() {
  m_StartPos = platform::Vec2(0);
  handle->anchoredPosition = kAwayFromCentre;
  platform::PointerData data;
  OnPointerUp(data);
}

}  // namespace player
