/*
 * Writes small images with the PNG writer and reads one back through libpng, to check row order,
 * colours and alpha. The two failure tests check that a refused write returns false, fills the
 * error text and leaves no file behind.
 */
#include "platform/render/Screenshot.hpp"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <filesystem>

namespace {
namespace fs = std::filesystem;

// A file in the build folder (ctest's working folder), unique to this process and test.
fs::path OwnFile(const std::string& stem) {
  // The process id keeps test programs running side by side in one folder from overwriting each
  // other's file.
  return fs::current_path() / (stem + "-" + std::to_string(getpid()) + ".png");
}

TEST(Screenshot, WritesRowsTopDownFromBottomUpPixels) {
  const fs::path path = OwnFile("screenshot-rows");
  // Two rows of two pixels as OpenGL reads them: the bottom row first.
  const std::vector<uint8_t> bottomUp{255, 0, 0,   255, 0,   255, 0,   255,   // bottom: red, green
                                      0,   0, 255, 255, 255, 255, 255, 128};  // top: blue, half-clear white
  std::string error;
  ASSERT_TRUE(platform::Screenshot::WritePng(path.string(), {2, 2}, bottomUp, error)) << error;

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.string().c_str())) << image.message;
  EXPECT_EQ(image.width, 2u);
  EXPECT_EQ(image.height, 2u);
  image.format = PNG_FORMAT_RGBA;
  // Sized from the format set just before, so that must come first: 2 x 2 pixels of 4 bytes make
  // 16.
  std::vector<uint8_t> topDown(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, topDown.data(), 0, nullptr)) << image.message;
  // The blue and white row now leads, and the alpha of 128 has survived unchanged.
  const std::vector<uint8_t> expected{0, 0, 255, 255, 255, 255, 255, 128, 255, 0, 0, 255, 0, 255, 0, 255};
  EXPECT_EQ(topDown, expected);
  fs::remove(path);
}

TEST(Screenshot, SaysWhyAFileCannotBeWritten) {
  // The folder in the stem is never created, so opening the file must fail.
  const fs::path path = OwnFile("no-such-folder/screenshot");
  std::string error;
  EXPECT_FALSE(platform::Screenshot::WritePng(path.string(), {1, 1}, {0, 0, 0, 255}, error));
  EXPECT_NE(error.find(path.string()), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(path));
}

TEST(Screenshot, RefusesPixelsThatDoNotFillTheSize) {
  const fs::path path = OwnFile("screenshot-short");
  std::string error;
  // A 4 x 4 image needs 64 bytes and gets 4.
  EXPECT_FALSE(platform::Screenshot::WritePng(path.string(), {4, 4}, {0, 0, 0, 255}, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(fs::exists(path));
}

}  // namespace
