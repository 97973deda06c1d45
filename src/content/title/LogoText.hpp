#pragma once
#include <vector>

#include "platform/ui/Text.hpp"
#include "platform/ui/UiMesh.hpp"

namespace platform {
struct Sprite;
}

namespace content {

// The title's name: large text with an outline and a shadow, three layers of glyphs over a good
// part of the screen. Once its glyphs have stayed put for a few frames they are laid into one
// picture, drawn as a single quad at one pixel per texel, so the screen blends one layer instead
// of three. What it would draw is compared every frame: any change (text, size, colour) goes back
// to the glyphs until it settles again. A few pictures are kept, one per size the window had.
class LogoText : public platform::Text {
 public:
  static constexpr int kSettleFrames = 10;
  static constexpr int kMostPictures = 4;

  void Draw(const platform::UiDrawContext& context) override;

 private:
  struct Picture {
    std::vector<platform::UiVertex> glyphs;    // what it replaces, relative to the whole pixel below the text
    const platform::Sprite* sprite = nullptr;  // none when the glyphs could not be laid into one picture
    platform::UiRect rect;                     // relative to the same pixel
  };
  const Picture* Find() const;
  void Settle(platform::UiSystem& ui);
  Picture Lay(platform::UiSystem& ui) const;

  platform::UiMesh glyphs_;  // this frame's glyphs at full opacity
  std::vector<platform::UiVertex> last_;
  int steadyFrames_ = 0;
  std::vector<Picture> pictures_;
};

}  // namespace content
