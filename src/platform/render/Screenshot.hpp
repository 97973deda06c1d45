#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.hpp"

namespace platform {

// Saves frames as PNG files (libpng).
class Screenshot {
 public:
  // Reads the window framebuffer's colour as it is now (call after everything has drawn, before
  // the swap) and writes it to `path`. Returns false with `error` set when the file cannot be written.
  static bool CaptureWindow(glm::ivec2 size, const std::string& path, std::string& error);
  // Writes RGBA pixels, rows bottom-up as OpenGL reads them.
  static bool WritePng(const std::string& path, glm::ivec2 size, const std::vector<uint8_t>& rgbaBottomUp,
                       std::string& error);
};

}  // namespace platform
