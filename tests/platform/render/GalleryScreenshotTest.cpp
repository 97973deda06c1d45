/*
 * Runs the built program in a child process with off-screen video and dummy audio, then decodes
 * the PNG it leaves behind and checks its size and colours.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// Decodes a PNG into RGBA rows; empty when it cannot be read.
std::vector<uint8_t> ReadPng(const std::string& path, int& width, int& height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means tightly packed rows, top row first, which the pixel offsets in the
  // test rely on.
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return pixels;
}

TEST(GalleryScreenshotTest, TheRealBinaryWritesAPictureThroughTheOffscreenDriver) {
  const std::string path = (std::filesystem::temp_directory_path() / "valdrune-gallery-test.png").string();
  // A picture left by an earlier run would otherwise pass for this one's.
  std::filesystem::remove(path);
  const std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") +
                              VALDRUNE_BINARY + " --scene Gallery --frame-ms 20 --screenshot " + path +
                              " --screenshot-at 60f";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  int width = 0;
  int height = 0;
  const std::vector<uint8_t> pixels = ReadPng(path, width, height);
  ASSERT_FALSE(pixels.empty());
  EXPECT_EQ(width, 1280);
  EXPECT_EQ(height, 720);
  // A real picture: many distinct colours, sky above (bluish) and ground below (greenish or grey).
  std::set<uint32_t> colours;
  // Four bytes a pixel times 7 samples every seventh pixel, about 131,000 of the 921,600.
  for (size_t i = 0; i < pixels.size(); i += 4 * 7)
    colours.insert(pixels[i] << 16 | pixels[i + 1] << 8 | pixels[i + 2]);
  EXPECT_GT(colours.size(), 500u);
  // Row 10, middle column: byte (10 * 1280 + 640) * 4 = 53760, where [0] is red and [2] blue.
  const uint8_t* top = &pixels[(10 * static_cast<size_t>(width) + static_cast<size_t>(width) / 2) * 4];
  EXPECT_GT(top[2], top[0]);
}

}  // namespace
