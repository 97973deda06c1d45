// What a frame of the real scenes costs on this machine's OpenGL (Mesa llvmpipe without a GPU):
// the game itself, in an offscreen 1280 x 720 window, without the frame limiter. Per frame: wall
// time, process CPU time (every thread, the driver's rasterizer threads included; the main
// thread's apart), draw calls and triangles (3D and UI); resident memory after each case. The hub
// ("Main") is walked in a square so the camera, shadows and mini map move; "Forest" is "Main" in
// the forest at its biggest fight (every group's monster on the hero); every other area is walked
// from its entrance.
//
//   bench_SceneFrameBench [--shots DIR] [FRAMES] [CASE...]
//     300 frames by default, after 60 frames of warm-up; cases Title, Main, Forest, Desert, Castle,
//     Darkness (all by default); --shots saves each case's last frame as DIR/CASE.png
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/App.hpp"
#include "content/dev/ForestFightStage.hpp"
#include "platform/core/World.hpp"
#include "platform/render/FrameStats.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/ui/UiRenderer.hpp"

namespace {

// CPU time of the calling thread: the game's own (logic, UI, the driver's vertex work and binning),
// apart from the rasterizer threads'.
double ThreadCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

constexpr long kWarmUpFrames = 60;
constexpr float kFrameMs = 1000.0f / 60.0f;

struct Totals {
  long frames = 0;
  double wall = 0, cpu = 0, mainCpu = 0;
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
      mainCpuStart_ = ThreadCpuSeconds();
    }
    if (frame_ <= kWarmUpFrames) return;
    ++totals_.frames;
    totals_.wall = platform::FrameStats::WallSeconds() - wallStart_;
    totals_.cpu = platform::FrameStats::ProcessCpuSeconds() - cpuStart_;
    totals_.mainCpu = ThreadCpuSeconds() - mainCpuStart_;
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
  double wallStart_ = 0, cpuStart_ = 0, mainCpuStart_ = 0;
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

// One case of the benchmark. An area of "Main" is one line here.
struct Case {
  const char* name;  // on the command line and in the table
  const char* scene;
  std::optional<content::StartArea::Id> area;
  bool walk;   // the stick turned every 2 s, so the camera, shadows and mini map move
  bool fight;  // every respawn group's monster on the hero (the forest's first clearing)
};
constexpr Case kCases[] = {
    {"Title", "Title", std::nullopt, false, false},
    {"Main", "Main", std::nullopt, true, false},
    {"Forest", "Main", content::StartArea::Id::kForest, false, true},
    {"Desert", "Main", content::StartArea::Id::kDesert, true, false},
    {"Castle", "Main", content::StartArea::Id::kCastle, true, false},
    {"Darkness", "Main", content::StartArea::Id::kDarkness, true, false},
};

bool RunCase(const Case& c, long frames, const std::filesystem::path& folder, const std::string& shots) {
  app::Options options;
  options.scene = c.scene;
  if (c.area) options.area = *c.area;
  options.frames = kWarmUpFrames + frames;
  options.frameMs = kFrameMs;
  options.frameMsGiven = true;  // fixed game steps, no limiter
  options.savePath = (folder / (std::string(c.name) + ".sqlite")).string();
  if (c.walk) options.scriptPath = WalkScript(folder).string();
  if (!shots.empty()) {
    options.screenshotPath = (std::filesystem::path(shots) / (std::string(c.name) + ".png")).string();
    options.screenshotAtFrame = options.frames - 1;
  }
  app::App game(options);
  Meter meter(game.world());
  game.world().AddHook(
      platform::Phase::kRender, [&meter] { meter.FrameDrawn(); }, platform::World::kOrderScreenshot + 1);
  bool staged = !c.fight;
  game.world().AddHook(platform::Phase::kRender, [&] {
    if (!staged) game.world().scene().CreateObject("FightStage").AddComponent<content::ForestFightStage>();
    staged = true;
  });
  if (game.Run() != 0) {
    std::fprintf(stderr, "bench: the case \"%s\" did not run\n", c.name);
    return false;
  }
  const Totals& t = meter.totals();
  const double n = static_cast<double>(std::max(t.frames, 1L));
  std::printf(
      "%-8s %5ld frames  wall %6.2f ms/frame  CPU %6.2f ms/frame (main thread %5.2f, %4.0f %% of a core)  "
      "%5.0f "
      "draws  %7.0f tris  %s\n",
      c.name, t.frames, t.wall / n * 1000, t.cpu / n * 1000, t.mainCpu / n * 1000,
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

void Usage() {
  std::string names;
  for (const Case& c : kCases) names += std::string(names.empty() ? "" : "|") + c.name;
  std::fprintf(stderr, "usage: bench_SceneFrameBench [--shots DIR] [FRAMES] [%s...]\n", names.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string shots;
  if (args.size() >= 2 && args[0] == "--shots") {
    shots = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  const long frames = args.empty() ? 300 : std::strtol(args[0].c_str(), nullptr, 10);
  const std::set<std::string> asked(args.begin() + std::min<size_t>(args.size(), 1), args.end());
  const bool known = std::all_of(asked.begin(), asked.end(), [](const std::string& name) {
    return std::any_of(std::begin(kCases), std::end(kCases), [&](const Case& c) { return name == c.name; });
  });
  if (frames <= 0 || !known) {
    Usage();
    return 2;
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("valdrune-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  bool ok = true;
  for (const Case& c : kCases)
    if (asked.empty() || asked.count(c.name)) ok = RunCase(c, frames, folder, shots) && ok;
  std::printf("peak RSS %ld MiB (all cases, one process)\n", MaxRssMiB());
  std::filesystem::remove_all(folder);
  return ok ? 0 : 1;
}
