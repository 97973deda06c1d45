// How long "Main" takes to load and how much memory it holds, in the game itself (an offscreen
// 1280 x 720 window on this machine's OpenGL, Mesa llvmpipe): the title is tapped as a player
// would (the tutorial skipped), its closing fade runs for its fixed game time, and from the
// moment the title asks for "Main" the wall time until the first frame of the hub has been drawn
// is the load (building every area, the models, sounds and music, the first drawing with its
// uploads). Then resident memory after that first frame and after a few seconds in the hub.
//
//   bench_MainLoadBench [RUNS]   (3 by default; each run in a process and save of its own, so no
//                                 run finds the pages of the one before; the median counts)
#include <SDL.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/App.hpp"
#include "boot/TitleManager.hpp"
#include "platform/core/World.hpp"
#include "platform/render/FrameStats.hpp"

namespace {

constexpr float kFrameMs = 1000.0f / 60.0f;
constexpr float kTapAt = 1.0f;          // seconds of game time: the title is up and takes taps
constexpr long kFramesInHub = 180;      // after the first hub frame: the hub settled, music playing
constexpr long kFrameBudget = 60 * 20;  // a run that never reaches the hub stops here

// A "Name:  N kB" line of /proc/self/status, in MiB.
double StatusMiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field + ":", 0) == 0) return std::strtod(line.c_str() + field.size() + 1, nullptr) / 1024;
  return 0;
}

// The heap's bytes in use (the game's and the drivers' allocations, mapped ones included), in MiB:
// steadier from run to run than the resident pages, which follow the heap's free holes too.
double HeapInUseMiB() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1024 * 1024);
}

struct Resident {
  double total = 0, anon = 0, files = 0, heap = 0;
  static Resident Now() {
    return {StatusMiB("VmRSS"), StatusMiB("RssAnon"), StatusMiB("RssFile"), HeapInUseMiB()};
  }
};

struct Run {
  double loadMs = -1;  // -1: the hub was never drawn
  double buildMs = 0;  // of which: until the hub's first frame began (the scene built)
  Resident firstFrame, settled;
};

// Watches the frames: when the title asks for the next scene, when the hub's first frame starts
// and when it has been drawn.
class LoadWatch {
 public:
  explicit LoadWatch(platform::World& world) : world_(world) {}
  void FrameStarts() {
    if (asked_ > 0 && started_ < 0 && InHub()) started_ = platform::FrameStats::WallSeconds();
  }
  void FrameDrawn() {
    if (asked_ < 0 && world_.IsSceneLoadPending()) asked_ = platform::FrameStats::WallSeconds();
    if (started_ < 0 || !InHub()) return;
    if (run_.loadMs < 0) {
      run_.loadMs = (platform::FrameStats::WallSeconds() - asked_) * 1000;
      run_.buildMs = (started_ - asked_) * 1000;
      run_.firstFrame = Resident::Now();
    }
    if (++hubFrames_ == kFramesInHub) {
      run_.settled = Resident::Now();
      world_.Quit();
    }
  }
  const Run& run() const { return run_; }

 private:
  bool InHub() const { return world_.scene().name() == "Main"; }
  platform::World& world_;
  double asked_ = -1, started_ = -1;
  long hubFrames_ = 0;
  Run run_;
};

Run LoadOnce(const std::filesystem::path& folder, int index) {
  const std::filesystem::path script = folder / "tap.txt";
  std::ofstream(script) << "at " << kTapAt << " press TapToStart\n";
  app::Options options;
  options.scene = "Title";
  options.skipTutorial = true;
  options.saveSettings = {{"FirstGame", 1}, {"AttackInfo", 1}};
  options.frames = kFrameBudget;
  options.frameMs = kFrameMs;
  options.frameMsGiven = true;  // fixed game steps, no limiter
  options.savePath = (folder / ("load-" + std::to_string(index) + ".sqlite")).string();
  options.scriptPath = script.string();
  app::App game(options);
  LoadWatch watch(game.world());
  game.world().AddHook(platform::Phase::kInput, [&watch] { watch.FrameStarts(); });
  game.world().AddHook(
      platform::Phase::kRender, [&watch] { watch.FrameDrawn(); }, platform::World::kOrderScreenshot + 1);
  if (game.Run() != 0) std::fprintf(stderr, "bench: the game did not run\n");
  return watch.run();
}

// One run in a child process, its figures sent back through a pipe.
Run LoadInChild(const std::filesystem::path& folder, int index) {
  int fds[2];
  if (pipe(fds) != 0) return Run{};
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    const Run run = LoadOnce(folder, index);
    const bool sent = write(fds[1], &run, sizeof run) == static_cast<ssize_t>(sizeof run);
    _exit(sent ? 0 : 1);
  }
  close(fds[1]);
  Run run;
  if (child < 0 || read(fds[0], &run, sizeof run) != static_cast<ssize_t>(sizeof run)) run = Run{};
  close(fds[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  return run;
}

template <class Field>
double Median(std::vector<Run> runs, Field field) {
  std::sort(runs.begin(), runs.end(), [&](const Run& a, const Run& b) { return field(a) < field(b); });
  return field(runs[runs.size() / 2]);
}

}  // namespace

int main(int argc, char** argv) {
  const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 3;
  if (count <= 0 || argc > 2) {
    std::fprintf(stderr, "usage: bench_MainLoadBench [RUNS]\n");
    return 2;
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("valdrune-load-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::vector<Run> runs;
  for (int i = 0; i < count; ++i) {
    runs.push_back(LoadInChild(folder, i));
    const Run& r = runs.back();
    std::printf(
        "run %d  load %7.1f ms (scene built %7.1f ms)  RSS first frame %5.1f MiB, settled %5.1f = anon %5.1f "
        "+ files %5.1f MiB; heap in use %5.1f MiB\n",
        i + 1, r.loadMs, r.buildMs, r.firstFrame.total, r.settled.total, r.settled.anon, r.settled.files,
        r.settled.heap);
  }
  std::filesystem::remove_all(folder);
  const bool reached = std::all_of(runs.begin(), runs.end(), [](const Run& r) { return r.loadMs >= 0; });
  if (!reached) {
    std::fprintf(stderr, "bench: a run never drew the hub\n");
    return 1;
  }
  std::printf(
      "median: tap -> first hub frame = %.1f s closing fade (game time) + %.1f ms load; RSS in the hub %.1f "
      "MiB (anon %.1f, heap in use %.1f)\n",
      static_cast<double>(boot::TitleManager::mc_LoadDelay),
      Median(runs, [](const Run& r) { return r.loadMs; }),
      Median(runs, [](const Run& r) { return r.settled.total; }),
      Median(runs, [](const Run& r) { return r.settled.anon; }),
      Median(runs, [](const Run& r) { return r.settled.heap; }));
  return 0;
}
