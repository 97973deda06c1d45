/*
 * Reads the window's colour back from OpenGL and stores it as a PNG through libpng's simplified
 * API. CaptureWindow fills a tightly packed RGBA buffer, bottom row first, and hands it to
 * WritePng, whose result and `error` it passes on.
 */
#include "platform/render/Screenshot.hpp"

#include <epoxy/gl.h>
#include <png.h>

namespace platform {

bool Screenshot::CaptureWindow(glm::ivec2 size, const std::string& path, std::string& error) {
  std::vector<uint8_t> pixels(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // The window is opaque whatever alpha the blending left behind.
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  return WritePng(path, size, pixels, error);
}

bool Screenshot::WritePng(const std::string& path, glm::ivec2 size, const std::vector<uint8_t>& rgbaBottomUp,
                          std::string& error) {
  // A buffer larger than needed is accepted, a smaller one is not: a 2 x 3 picture needs at least
  // 24 bytes.
  if (size.x <= 0 || size.y <= 0 ||
      rgbaBottomUp.size() < static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4) {
    error = "cannot write the screenshot \"" + path + "\": no picture of that size";
    return false;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(size.x);
  image.height = static_cast<png_uint_32>(size.y);
  image.format = PNG_FORMAT_RGBA;
  // A negative stride tells libpng that the rows run bottom-up.
  const png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
  // Zero means failure, with the reason in image.message, so the text is copied out before the
  // image is freed.
  if (!png_image_write_to_file(&image, path.c_str(), 0, rgbaBottomUp.data(), stride, nullptr)) {
    error = "cannot write the screenshot \"" + path + "\": " + image.message;
    png_image_free(&image);
    return false;
  }
  return true;
}

}  // namespace platform
