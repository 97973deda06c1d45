// What a frame of the real scenes costs on this machine's OpenGL (Mesa llvmpipe without a GPU):
// the game itself, in an offscreen 1280 x 720 window, without the frame limiter. Per frame: wall
// time, process CPU time (every thread, the driver's rasterizer threads included), draw calls and
// triangles (3D and UI); resident memory after each scene. The hub is walked in a square so the
// camera, shadows and mini map move; "Forest" is "Main" in the forest at its biggest fight (every
// group's monster on the hero).
//
//   bench_SceneFrameBench [FRAMES] [SCENE...]   (300 frames by default, after 60 frames of warm-up;
//                                                scenes Title, Main, Forest; all three by default)
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "app/App.hpp"
#include "content/dev/ForestFightStage.hpp"
#include "platform/core/World.hpp"
#include "platform/render/FrameStats.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/ui/UiRenderer.hpp"

namespace {

constexpr long kWarmUpFrames = 60;
constexpr float kFrameMs = 1000.0f / 60.0f;

struct Totals {
  long frames = 0;
  double wall = 0, cpu = 0;
  long drawCalls = 0, triangles = 0;
};

// Counts the frames after the warm-up, at the end of each frame's drawing.
class Meter {
 public:
  explicit Meter(platform::World& world) : world_(world) {}
  void FrameDrawn() {
    ++frame_;
    if (frame_ == kWarmUpFrames) {
      wallStart_ = platform::FrameStats::WallSeconds();
      cpuStart_ = platform::FrameStats::ProcessCpuSeconds();
    }
    if (frame_ <= kWarmUpFrames) return;
    ++totals_.frames;
    totals_.wall = platform::FrameStats::WallSeconds() - wallStart_;
    totals_.cpu = platform::FrameStats::ProcessCpuSeconds() - cpuStart_;
    if (const auto* r = world_.Service<platform::Renderer>()) {
      totals_.drawCalls += r->LastFrameStats().drawCalls;
      totals_.triangles += r->LastFrameStats().triangles;
    }
    if (const auto* ui = world_.Service<platform::UiRenderer>()) {
      totals_.drawCalls += ui->lastDrawCalls();
      totals_.triangles += ui->lastTriangles();
    }
  }
  const Totals& totals() const { return totals_; }

 private:
  platform::World& world_;
  long frame_ = 0;
  double wallStart_ = 0, cpuStart_ = 0;
  Totals totals_;
};

std::filesystem::path WalkScript(const std::filesystem::path& folder) {
  const std::filesystem::path path = folder / "walk.txt";
  std::ofstream out(path);
  const char* directions[] = {"0.0 1.0", "1.0 0.0", "0.0 -1.0", "-1.0 0.0"};
  for (int i = 0; i < 40; ++i) out << "at " << 0.5 + i * 2 << " stick " << directions[i % 4] << " for 2\n";
  return path;
}

// A "Name:  N kB" line of /proc/self/status, in MiB.
long StatusMiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field + ":", 0) == 0)
      return std::strtol(line.c_str() + field.size() + 1, nullptr, 10) / 1024;
  return 0;
}

// Resident memory now: the heap and other private pages, and mapped files (Mesa's and the
// libraries' code, shared with every other program using them).
std::string Resident() {
  return "RSS " + std::to_string(StatusMiB("VmRSS")) + " = anon " + std::to_string(StatusMiB("RssAnon")) +
         " + files " + std::to_string(StatusMiB("RssFile")) + " MiB";
}

bool RunScene(const std::string& scene, long frames, const std::filesystem::path& folder,
              bool forestFight = false) {
  app::Options options;
  options.scene = scene;
  if (forestFight) options.area = content::StartArea::Id::kForest;
  options.frames = kWarmUpFrames + frames;
  options.frameMs = kFrameMs;
  options.frameMsGiven = true;  // fixed game steps, no limiter
  options.savePath = (folder / (scene + ".sqlite")).string();
  if (scene == "Main" && !forestFight) options.scriptPath = WalkScript(folder).string();
  app::App game(options);
  Meter meter(game.world());
  game.world().AddHook(
      platform::Phase::kRender, [&meter] { meter.FrameDrawn(); }, platform::World::kOrderScreenshot + 1);
  bool staged = !forestFight;
  game.world().AddHook(platform::Phase::kRender, [&] {
    if (!staged) game.world().scene().CreateObject("FightStage").AddComponent<content::ForestFightStage>();
    staged = true;
  });
  if (game.Run() != 0) {
    std::fprintf(stderr, "bench: the scene \"%s\" did not run\n", scene.c_str());
    return false;
  }
  const Totals& t = meter.totals();
  const double n = static_cast<double>(std::max(t.frames, 1L));
  std::printf(
      "%-6s %5ld frames  wall %6.2f ms/frame  CPU %6.2f ms/frame (%4.0f %% of a core)  %5.0f draws  %7.0f "
      "tris  %s\n",
      forestFight ? "Forest" : scene.c_str(), t.frames, t.wall / n * 1000, t.cpu / n * 1000,
      t.cpu / std::max(t.wall, 1e-9) * 100, static_cast<double>(t.drawCalls) / n,
      static_cast<double>(t.triangles) / n, Resident().c_str());
  std::fflush(stdout);
  return true;
}

long MaxRssMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

}  // namespace

int main(int argc, char** argv) {
  const long frames = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 300;
  std::set<std::string> scenes(argv + std::min(argc, 2), argv + argc);
  if (scenes.empty()) scenes = {"Title", "Main", "Forest"};
  const bool known = std::all_of(scenes.begin(), scenes.end(), [](const std::string& s) {
    return s == "Title" || s == "Main" || s == "Forest";
  });
  if (frames <= 0 || !known) {
    std::fprintf(stderr, "usage: bench_SceneFrameBench [FRAMES] [Title|Main|Forest...]\n");
    return 2;
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("valdrune-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  bool ok = true;
  for (const char* scene : {"Title", "Main"})
    if (scenes.count(scene)) ok = RunScene(scene, frames, folder) && ok;
  if (scenes.count("Forest")) ok = RunScene("Main", frames, folder, true) && ok;
  std::printf("peak RSS %ld MiB (all scenes, one process)\n", MaxRssMiB());
  std::filesystem::remove_all(folder);
  return ok ? 0 : 1;
}
