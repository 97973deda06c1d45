#pragma once
#include <optional>

#include "platform/core/Math.hpp"

namespace platform {

// Shelf packing of rectangles into one square page; rows are as tall as their tallest entry.
class AtlasPacker {
 public:
  explicit AtlasPacker(int size) : size_(size) {}
  int size() const { return size_; }
  // The lower-left pixel of a free w × h area, or nothing when the page is full.
  std::optional<glm::ivec2> Allocate(int w, int h);

 private:
  int size_;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
  int cursorX_ = 0;
};

}  // namespace platform
