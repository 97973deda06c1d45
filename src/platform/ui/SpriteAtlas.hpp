#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/ui/AtlasPacker.hpp"
#include "platform/ui/Sprite.hpp"

namespace platform {

class SpriteImage;

// RGBA8 pages holding every sprite. Pages are added as needed; the renderer uploads a page again
// when its revision changes. Sprites live as long as the atlas.
class SpriteAtlas {
 public:
  static constexpr int kPageSize = 1024;
  struct Page {
    std::vector<uint8_t> pixels;  // RGBA8, row 0 at the bottom
    AtlasPacker packer{kPageSize};
    int revision = 0;
  };

  SpriteAtlas();
  // Copies the image in (with a one-pixel border repeated against bleeding); border is the 9-patch.
  const Sprite& Add(const SpriteImage& image, Vec4 border = Vec4(0));
  // A white sprite for plain-colour quads.
  const Sprite& white() const { return *white_; }
  const std::vector<std::unique_ptr<Page>>& pages() const { return pages_; }

 private:
  std::vector<std::unique_ptr<Page>> pages_;
  std::deque<Sprite> sprites_;
  const Sprite* white_ = nullptr;
};

}  // namespace platform
