/*
 * Turns pointer events into a tint and a click. Each handler that changes the pressed or hovered
 * flag then reapplies the tint for the state those flags and interactability give; a pointer click
 * goes through Press, just as a scripted one does.
 */
#include "platform/ui/Button.hpp"

#include "platform/ui/Graphic.hpp"

namespace platform {

void Button::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
  ApplyTint();
}

void Button::OnDisable() {
  pressed_ = hovered_ = false;
  ApplyTint();
}

void Button::SetInteractable(bool on) {
  interactable_ = on;
  if (!on) pressed_ = false;
  ApplyTint();
}

Button::State Button::state() const {
  if (!interactable_) return State::kDisabled;
  // A press dragged off the button shows as normal, and as pressed again if the pointer returns.
  if (pressed_ && hovered_) return State::kPressed;
  return hovered_ ? State::kHighlighted : State::kNormal;
}

void Button::ApplyTint() {
  if (!targetGraphic) return;
  // Must stay in the order of State, whose value is the index.
  const Vec4 tintByState[] = {tints.normal, tints.highlighted, tints.pressed, tints.disabled};
  targetGraphic->SetTint(tintByState[static_cast<int>(state())]);
}

void Button::Press() {
  if (interactable_ && isActiveAndEnabled()) onClick.Invoke();
}

void Button::OnPointerDown(PointerData& /*data*/) {
  pressed_ = interactable_;
  ApplyTint();
}

void Button::OnPointerUp(PointerData& /*data*/) {
  pressed_ = false;
  ApplyTint();
}

void Button::OnPointerClick(PointerData& /*data*/) {
  Press();
}

void Button::OnPointerEnter() {
  hovered_ = true;
  ApplyTint();
}

void Button::OnPointerExit() {
  hovered_ = false;
  ApplyTint();
}

}  // namespace platform
