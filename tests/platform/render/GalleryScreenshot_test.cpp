#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/PngReader.hpp"

namespace {

TEST(GalleryScreenshotTest, TheRealBinaryWritesAPictureThroughTheOffscreenDriver) {
  // In the build folder (the working folder of tests), unique to this run, with a save of its own.
  const std::string stem = "valdrune-gallery-test-" + std::to_string(getpid());
  const std::string path = (std::filesystem::current_path() / (stem + ".png")).string();
  const std::string save = (std::filesystem::current_path() / (stem + ".sqlite")).string();
  const std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") +
                              VALDRUNE_BINARY + " --scene Gallery --frame-ms 20 --save " + save +
                              " --screenshot " + path + " --screenshot-at 60f";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const testworld::PngImage image = testworld::PngImage::Read(path);
  std::filesystem::remove(path);
  std::filesystem::remove(save);
  ASSERT_FALSE(image.pixels.empty());
  EXPECT_EQ(image.width, 1280);
  EXPECT_EQ(image.height, 720);
  // A real picture: many distinct colours, sky above (bluish) and ground below (greenish or grey).
  EXPECT_GT(image.DistinctColours(7), 500u);
  const uint8_t* top = image.At(image.width / 2, 10);
  EXPECT_GT(top[2], top[0]);
}

}  // namespace
