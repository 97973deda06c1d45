#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace testworld {

// A PNG decoded into RGBA rows, top row first; empty pixels when the file cannot be read.
struct PngImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

  static PngImage Read(const std::string& path);
  // How many distinct colours a sample of every `step`-th pixel holds (a real picture has many).
  size_t DistinctColours(size_t step) const;
  const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
};

}  // namespace testworld
