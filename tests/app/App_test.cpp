#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/PngReader.hpp"

namespace {

namespace fs = std::filesystem;

// The desktop icon is drawn by the game itself at install time, so it must work without a save
// and without touching the installing user's data.
TEST(App, WriteIconDrawsTheGamesOwnModelsIntoASquarePngAndOpensNoSave) {
  const fs::path home = fs::current_path() / ("valdrune-icon-test-" + std::to_string(getpid()));
  fs::remove_all(home);
  fs::create_directories(home / "data");
  const fs::path icon = home / "valdrune.png";
  const std::string command = "HOME=" + home.string() + " XDG_DATA_HOME=" + (home / "data").string() +
                              " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + VALDRUNE_BINARY +
                              " --write-icon " + icon.string();
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const testworld::PngImage image = testworld::PngImage::Read(icon.string());
  EXPECT_TRUE(fs::is_empty(home / "data"));
  fs::remove_all(home);
  ASSERT_FALSE(image.pixels.empty());
  EXPECT_EQ(image.width, 256);
  EXPECT_EQ(image.height, 256);
  EXPECT_GT(image.DistinctColours(3), 200u);
  const uint8_t* sky = image.At(8, 8);
  EXPECT_GT(sky[2], sky[0]);
  const uint8_t* shield = image.At(96, 150);  // the shield's red face, left of the sword
  EXPECT_GT(shield[0], 2 * shield[2]);
}

}  // namespace
