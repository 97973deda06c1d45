#pragma once
#include "platform/ui/Graphic.hpp"

namespace platform {

struct Sprite;

// A coloured rectangle, optionally textured by a sprite, drawn whole, sliced (9-patch) or filled.
class Image : public Graphic {
 public:
  enum class Type { kSimple, kSliced, kFilled };
  enum class FillMethod {
    kHorizontal,  // from the left (origin 0) or the right (origin 1)
    kVertical,    // from the bottom (origin 0) or the top (origin 1)
    kRadial360,   // from the top, clockwise unless fillClockwise is false
  };
  const Sprite* sprite = nullptr;  // null draws plain colour
  Type type = Type::kSimple;
  FillMethod fillMethod = FillMethod::kHorizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1;  // 0..1
  // Scales a sliced sprite's borders (reference units per source pixel).
  float borderScale = 1;

  void Draw(const UiDrawContext& context) override;

 private:
  void DrawSliced(const UiDrawContext& context, const Sprite& s, Color c) const;
  void DrawFilled(const UiDrawContext& context, const Sprite& s, Color c) const;
  void DrawRadial(const UiDrawContext& context, const Sprite& s, Color c) const;
};

}  // namespace platform
