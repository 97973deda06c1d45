// The hub and the title through the real binary at three aspects, drawn by the offscreen driver.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/PngReader.hpp"

namespace {

using testworld::PngImage;

// The share of pixels whose luminance is above 85 % grey: on a phone in daylight these blur into
// one glare, so a scene built mostly of them hides the white buttons laid over it.
double BrightShare(const PngImage& p) {
  size_t bright = 0;
  const size_t count = p.pixels.size() / 4;
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* c = &p.pixels[i * 4];
    if (0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2] > 0.85 * 255) ++bright;
  }
  return static_cast<double>(bright) / static_cast<double>(count);
}

// Runs the binary with a save of its own in the build folder and returns the picture.
PngImage Shoot(const std::string& scene, const std::string& size) {
  const std::filesystem::path folder = std::filesystem::current_path() / "hud-screenshots";
  std::filesystem::create_directories(folder);
  const std::string stem = scene + "-" + size + "-" + std::to_string(getpid());
  const std::string png = (folder / (stem + ".png")).string();
  const std::string save = (folder / (stem + ".sqlite")).string();
  std::filesystem::remove(png);
  std::filesystem::remove(save);
  const std::string command =
      "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_DATA_HOME=" + folder.string() + " " +
      VALDRUNE_BINARY + " --scene " + scene + " --window " + size + " --frame-ms 20 --offline --save " +
      save + " --screenshot " + png + " --screenshot-at 100f";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  PngImage picture = PngImage::Read(png);
  std::filesystem::remove(save);
  std::filesystem::remove(png);
  return picture;
}

// A screenshot of `scene` at 4:3, 19.5:9 and 16:9, each with its units-to-pixels scale (the UI's
// reference is 1920 × 1080 units).
struct Shot {
  std::string size;
  PngImage picture;
  float scale;
};
std::vector<Shot> ShootEveryAspect(const std::string& scene) {
  std::vector<Shot> shots;
  for (const auto& [width, height] : {std::pair{1280, 960}, {1560, 720}, {1920, 1080}}) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    PngImage p = Shoot(scene, size);
    EXPECT_EQ(p.width, width) << size;
    EXPECT_EQ(p.height, height) << size;
    if (p.width != width || p.height != height) continue;
    const float scale = std::min(static_cast<float>(width) / 1920.0f, static_cast<float>(height) / 1080.0f);
    shots.push_back({size, std::move(p), scale});
  }
  return shots;
}

// The fault: 58 % of the hub's pixels were brighter than 85 % grey.
TEST(HudScreenshot, TheHubIsDrawnAtTheWindowsSizeAndMostlyBelowGlare) {
  for (const auto& [size, p, scale] : ShootEveryAspect("Main")) {
    SCOPED_TRACE(size);
    EXPECT_LT(BrightShare(p), 0.3);
    // The status panel sits in the top left corner, opaque dark blue: sampled inside its left
    // edge, halfway down (the panel is 560 × 210 units, 24 and 20 from the corner).
    const uint8_t* panel = p.At(static_cast<int>(36 * scale), static_cast<int>(125 * scale));
    EXPECT_LT(panel[0], 90);
    EXPECT_GT(panel[2], panel[0]);
  }
}

// The fault: the blinking prompt lay grey on the island's grey underside, and across the castle
// at 4:3. It sits on its own dark plate at the foot of the screen at every aspect.
TEST(HudScreenshot, TheTitlePromptSitsOnItsPlateAtTheFootOfEveryAspect) {
  for (const auto& [size, p, scale] : ShootEveryAspect("Title")) {
    SCOPED_TRACE(size);
    // Beside the words, inside the plate (820 × 116 units, 56 above the bottom edge).
    const int x = p.width / 2 - static_cast<int>(370 * scale);
    const int y = p.height - static_cast<int>(114 * scale);
    const uint8_t* plate = p.At(x, y);
    EXPECT_LT(plate[0], 90) << "at " << x << ", " << y;
    EXPECT_LT(plate[1], 100);
    EXPECT_GT(plate[2], plate[0]);
  }
}

}  // namespace
