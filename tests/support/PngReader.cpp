/*
 * Decodes PNG files through libpng's simplified API and counts colours in the result.
 */
#include "support/PngReader.hpp"

#include <png.h>

#include <set>

namespace testworld {

PngImage PngImage::Read(const std::string& path) {
  PngImage out;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return out;
  image.format = PNG_FORMAT_RGBA;
  out.pixels.resize(PNG_IMAGE_SIZE(image));
  // A failed decode returns a fresh image, dropping the buffer already sized above.
  if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) return PngImage{};
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  return out;
}

size_t PngImage::DistinctColours(size_t step) const {
  std::set<uint32_t> colours;
  // Four bytes make a pixel, so step 2 moves 8 bytes; alpha is ignored, and step must be at least
  // 1.
  for (size_t i = 0; i + 2 < pixels.size(); i += 4 * step)
    colours.insert(static_cast<uint32_t>(pixels[i] << 16 | pixels[i + 1] << 8 | pixels[i + 2]));
  return colours.size();
}

}  // namespace testworld
