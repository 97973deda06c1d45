#pragma once
#include "platform/core/Component.hpp"
#include "platform/ui/PointerHandler.hpp"
#include "platform/ui/UiEvent.hpp"

namespace platform {

class RectTransform;

// A horizontal slider, left to right. The fill rectangle's right anchor and the handle's anchors
// follow the value; dragging anywhere on the slider's own rectangle sets it.
class Slider : public Component, public PointerHandler {
 public:
  RectTransform* fillRect = nullptr;
  RectTransform* handleRect = nullptr;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  UiEvent<float> onValueChanged;

  void Awake() override;
  float value() const { return value_; }
  float normalizedValue() const;
  void SetValue(float v);
  // Sets the value without telling the listeners (restoring a stored setting).
  void SetValueWithoutNotify(float v);

  void OnPointerDown(PointerData& data) override;
  void OnDrag(PointerData& data) override;
  bool HandlesDrag() const override { return true; }

 private:
  float Clamp(float v) const;
  void SetFromPointer(const PointerData& data);
  void UpdateVisuals();

  float value_ = 0;
};

}  // namespace platform
