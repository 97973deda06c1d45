/*
 * Fills the page in shelves, left to right and then upwards, by moving a cursor; nothing is handed
 * back, so free space only shrinks.
 */
#include "platform/ui/AtlasPacker.hpp"

#include <algorithm>

namespace platform {

std::optional<glm::ivec2> AtlasPacker::Allocate(int w, int h) {
  if (w > size_ || h > size_) return std::nullopt;
  if (cursorX_ + w > size_) {
    shelfY_ += shelfHeight_;
    shelfHeight_ = 0;
    cursorX_ = 0;
  }
  if (shelfY_ + h > size_) return std::nullopt;
  const glm::ivec2 at(cursorX_, shelfY_);
  cursorX_ += w;
  shelfHeight_ = std::max(shelfHeight_, h);
  return at;
}

}  // namespace platform
