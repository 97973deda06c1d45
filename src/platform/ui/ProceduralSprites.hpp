#pragma once

namespace platform {

class SpriteAtlas;
struct Sprite;

// The engine's standard sprites, painted into the atlas at start-up. The rounded ones are
// sliced: their corners keep their radius at any size.
class ProceduralSprites {
 public:
  explicit ProceduralSprites(SpriteAtlas& atlas);

  const Sprite& roundedRect() const { return *roundedRect_; }  // filled, radius 24
  const Sprite& panel() const { return *panel_; }              // filled with a light 4 px border
  const Sprite& outline() const { return *outline_; }          // the border alone
  const Sprite& circle() const { return *circle_; }
  const Sprite& ring() const { return *ring_; }
  const Sprite& verticalGradient() const { return *gradient_; }  // white at the top to clear
  const Sprite& stickBase() const { return *stickBase_; }
  const Sprite& stickKnob() const { return *stickKnob_; }

 private:
  const Sprite* roundedRect_;
  const Sprite* panel_;
  const Sprite* outline_;
  const Sprite* circle_;
  const Sprite* ring_;
  const Sprite* gradient_;
  const Sprite* stickBase_;
  const Sprite* stickKnob_;
};

}  // namespace platform
