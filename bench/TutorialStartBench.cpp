// How soon a new player's tap on the title is answered by the tutorial: the game itself in an
// offscreen 1280 x 720 window at its own frame rate, from an empty save, with the title's "Tap to
// Start" pressed at 1 s. Printed: the seconds from the tap to the tutorial's first drawn frame (the
// title's closing fade takes 1 s of it by design) and the gap between the title's last frame and
// the tutorial's first (building the scene and its first frame).
//
//   bench_TutorialStartBench [RUNS]   (3 by default)
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/App.hpp"
#include "platform/core/World.hpp"
#include "platform/render/FrameStats.hpp"

namespace {

constexpr double kTapAt = 1.0;  // seconds of game time into the script

struct Measure {
  double tap = -1;             // wall seconds of the first frame at or after the tap
  double lastTitleFrame = -1;  // wall seconds
  double firstTutorialFrame = -1;
};

bool RunOnce(const std::filesystem::path& folder, int run, Measure& m) {
  const std::filesystem::path script = folder / "tap.txt";
  std::ofstream(script) << "at " << kTapAt << " press TapToStart\nat 3.5 quit\n";
  app::Options options;
  options.savePath = (folder / ("run" + std::to_string(run) + ".sqlite")).string();
  options.scriptPath = script.string();
  app::App game(options);
  platform::World& world = game.world();
  world.AddHook(
      platform::Phase::kRender,
      [&] {
        const double now = platform::FrameStats::WallSeconds();
        const std::string& scene = world.scene().name();
        if (scene == "Title") {
          m.lastTitleFrame = now;
          if (m.tap < 0 && world.clock().Time() >= kTapAt) m.tap = now;
        } else if (scene == "Tutorial" && m.firstTutorialFrame < 0) {
          m.firstTutorialFrame = now;
        }
      },
      platform::World::kOrderScreenshot + 1);
  return game.Run() == 0 && m.tap >= 0 && m.firstTutorialFrame >= 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 3;
  if (runs <= 0) {
    std::fprintf(stderr, "usage: bench_TutorialStartBench [RUNS]\n");
    return 2;
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("valdrune-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  setenv("XDG_DATA_HOME", folder.c_str(), 1);  // an empty save and data folder, never the player's
  double worst = 0;
  bool ok = true;
  for (int run = 0; run < runs && ok; ++run) {
    Measure m;
    ok = RunOnce(folder, run, m);
    if (!ok) break;
    const double answer = m.firstTutorialFrame - m.tap;
    worst = std::max(worst, answer);
    std::printf("run %d: tap to the tutorial's first frame %.3f s, title's last frame to it %.3f s\n",
                run + 1, answer, m.firstTutorialFrame - m.lastTitleFrame);
  }
  if (!ok)
    std::fprintf(stderr, "bench: the title did not lead to the tutorial\n");
  else
    std::printf("slowest answer to the tap: %.3f s\n", worst);
  std::filesystem::remove_all(folder);
  return ok ? 0 : 1;
}
