#pragma once
#include "platform/core/Component.hpp"
#include "platform/ui/PointerHandler.hpp"
#include "platform/ui/UiEvent.hpp"

namespace platform {

class Graphic;

// A clickable element. Its tint states colour the target graphic (by default the graphic on the
// same object) without touching that graphic's own colour.
class Button : public Component, public PointerHandler {
 public:
  enum class State { kNormal, kHighlighted, kPressed, kDisabled };
  struct Tints {
    Vec4 normal{1};
    Vec4 highlighted{0.92f, 0.92f, 0.92f, 1};
    Vec4 pressed{0.72f, 0.72f, 0.72f, 1};
    Vec4 disabled{0.6f, 0.6f, 0.6f, 0.5f};
  };
  Graphic* targetGraphic = nullptr;
  Tints tints;
  UiEvent<> onClick;

  void Awake() override;
  void OnDisable() override;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  State state() const;
  // Clicks as a pointer would (scripts, keyboard); ignored unless interactable and active.
  void Press();

  void OnPointerDown(PointerData& data) override;
  void OnPointerUp(PointerData& data) override;
  void OnPointerClick(PointerData& data) override;
  void OnPointerEnter() override;
  void OnPointerExit() override;

 private:
  void ApplyTint();

  bool interactable_ = true;
  bool pressed_ = false;
  bool hovered_ = false;
};

}  // namespace platform
