#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/ui/FloatingTextStyle.hpp"

namespace platform {

class Camera;
class Text;
class RectTransform;

// Texts at world positions that rise and fade: damage numbers, healing, gold. Lives on an object
// under a canvas; labels are pooled children, so dozens at once cost nothing new per frame.
// Kinds: 0 hit, 1 critical or axe hit, 2 unused (ordinary), 3 HP restored, 4 MP or EXP,
// 5 level up, 6 damage taken by the hero, 7 gold.
class FloatingTextDisplay : public Component {
 public:
  static constexpr int kKinds = 8;
  // The view the positions are seen through; the scene's first camera when left empty.
  Camera* camera = nullptr;
  std::array<FloatingTextStyle, kKinds> styles = DefaultStyles();

  void Awake() override;
  void Update() override;
  void Show(Vec3 worldPosition, std::string_view text, int kind);
  int activeCount() const;

  static std::array<FloatingTextStyle, kKinds> DefaultStyles();

 private:
  struct Label {
    Text* text;
    RectTransform* rect;
    Vec3 world{0};
    float age = 0;
    float lift = 0;  // reference units above its place, clear of texts shown there just before
    int kind = 0;
    bool live = false;
  };
  Label& FreeLabel();
  Label& NewLabel();
  void Place(Label& label) const;
  float StackLift(Vec3 worldPosition, const FloatingTextStyle& style) const;

  std::vector<Label> labels_;
  RectTransform* rect_ = nullptr;
};

}  // namespace platform
