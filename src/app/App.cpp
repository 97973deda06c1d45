#include "app/App.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/SaveDump.hpp"
#include "app/SaveOpening.hpp"
#include "app/ScriptRunner.hpp"
#include "app/StatsOverlay.hpp"
#include "content/ads/TrailerDirector.hpp"
#include "content/areas/StartArea.hpp"
#include "content/scenes/SceneCatalog.hpp"
#include "content/title/TitleSwitches.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/FrameLimiter.hpp"
#include "platform/render/Screenshot.hpp"
#include "platform/services/HttpBackend.hpp"
#include "platform/services/LocalRewardedVideo.hpp"
#include "platform/services/MainLoopQueue.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/window/Window.hpp"

namespace app {

namespace {

// Scripted screenshots read the window's framebuffer after the frame has drawn.
ScriptRunner::Screenshot WindowScreenshot(const platform::Window* window) {
  return [window](const std::string& path, std::string& error) {
    if (window) return platform::Screenshot::CaptureWindow(window->DrawableSize(), path, error);
    error = "needs a window; drop --headless (SDL_VIDEODRIVER=offscreen works without a screen)";
    return false;
  };
}

// Pointers come in window coordinates; the UI lays out in drawable pixels (more on a HiDPI screen).
void TrackWindowSize(platform::Input& input, const platform::Window& window) {
  input.SetWindowSize(platform::Vec2(window.WindowSize()), platform::Vec2(window.DrawableSize()));
}

// The back-end address: --backend, else the environment's VALDRUNE_BACKEND_URL, else the build
// setting; with none, the engine's unconfigured client, so sign-in fails and the title plays offline.
std::string BackendUrl(const Options& options) {
  if (!options.backendUrl.empty()) return options.backendUrl;
  const char* env = std::getenv("VALDRUNE_BACKEND_URL");
  return env && *env ? env : VALDRUNE_BACKEND_URL;
}

// Headless runs take each answer on the frame after its request, so scripted runs repeat exactly.
platform::EngineDesc::BackendMaker HttpBackendMaker(std::string url, bool headless) {
  return
      [url = std::move(url), headless](platform::World& world) -> std::unique_ptr<platform::BackendClient> {
        auto http = std::make_unique<platform::HttpBackend>(platform::MainLoopQueue::Of(world),
                                                            platform::HttpBackend::Desc{url});
#ifdef __EMSCRIPTEN__
        static_cast<void>(headless);  // a page always has its window
#else
        if (headless)
          world.AddHook(
              platform::Phase::kInput, [client = http.get()] { client->AwaitAnswers(); }, -1);
#endif
        return http;
      };
}

// Rewarded videos are the game's own trailer.
std::unique_ptr<platform::RewardedVideoService> MakeTrailerVideo(platform::World& world) {
  return std::make_unique<platform::LocalRewardedVideo>(
      world, platform::LocalRewardedVideo::Desc{}, [&world](float seconds, std::function<void(bool)> done) {
        content::PlayTrailer(world.scene(), seconds, std::move(done));
      });
}

// The device answers from the system and drives the loop's own facilities.
platform::EngineDesc DescribeEngine(const Options& options, platform::Window* window) {
  platform::EngineDesc engine;
  engine.window = window;
  engine.audioDevice = !options.headless;
  engine.system.languageOverride = options.lang;
  engine.system.forceOffline = options.offline;
  engine.system.version = VALDRUNE_VERSION;
  if (std::string url = BackendUrl(options); !url.empty())
    engine.backend = HttpBackendMaker(std::move(url), options.headless);
  // With ads off no video is ever ready (the engine's default).
  if (!options.adsOff) engine.rewardedVideo = MakeTrailerVideo;
  return engine;
}

platform::Input& PrepareInput(platform::World& world, const platform::Window* window) {
  platform::Input& input = platform::Input::Of(world);
  if (window) {
    TrackWindowSize(input, *window);
    input.OpenGamepads();
  }
  return input;
}

// The UI needs its font before anything is shown; without one the run stops, saying what to install.
bool LoadUiFonts(platform::World& world) {
  std::string error;
  if (platform::UiSystem::Of(world).LoadFonts(error)) return true;
  std::fprintf(stderr, "valdrune: %s\n", error.c_str());
  return false;
}

// Coming back to the game (restored, refocused, or brought to the foreground on a phone).
bool IsReturnFromBackground(const SDL_Event& e) {
  if (e.type == SDL_APP_DIDENTERFOREGROUND) return true;
  return e.type == SDL_WINDOWEVENT &&
         (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
}

constexpr int kOutOfSightWaitMs = 250;  // a hidden window's loop wakes this seldom at most

// An input script's fault ends the run with status 2, an expectation that fails with 3.
int ScriptFailure(const std::string& message, int status) {
  std::fprintf(stderr, "valdrune: %s\n", message.c_str());
  return status;
}

// The icon is drawn square at the size desktop menus ask for most.
constexpr int kIconPixels = 256;

std::string Joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
  return out;
}

}  // namespace

App::App(Options options) : options_(std::move(options)) {
  if (!options_.iconPath.empty()) {
    options_.headless = false;
    options_.scene = "Icon";
    options_.screenshotPath = options_.iconPath;
    options_.screenshotAtFrame = 2;
  }
  world_ = std::make_unique<platform::World>(
      [&](platform::Log& log) -> std::unique_ptr<platform::SaveStore> {
        // Drawing the icon (at install time) never opens a player's save.
        if (!options_.iconPath.empty()) return std::make_unique<platform::SaveStore>();
        return OpenSave(options_.savePath, log, saveHeldElsewhere_);
      },
      options_.seed);
  world_->log().SetEnabled(options_.log);
  content::RegisterScenes(world_->scenes());
}

App::~App() {
  // The script and the overlay hook into the world, so they go first.
  script_.reset();
  stats_.reset();
  world_.reset();
  window_.reset();
  SDL_Quit();
}

bool App::OpenWindow() {
  std::string error;
  platform::Window::Desc desc;
  desc.width = options_.windowWidth;
  desc.height = options_.windowHeight;
  desc.fullscreen = options_.fullscreen;
  if (!options_.iconPath.empty()) {
    desc.width = desc.height = kIconPixels;
    desc.resizable = false;  // the icon is smaller than a player's window may be
  }
  window_ = platform::Window::Open(desc, error);
  if (!window_) {
    std::fprintf(stderr, "valdrune: %s\n", error.c_str());
    return false;
  }
  world_->log().Info(window_->Describe());
  return true;
}

bool App::ScreenshotDue() {
  const platform::Clock& clock = world_->clock();
  if (options_.screenshotAtFrame >= 0) return clock.FrameCount() >= options_.screenshotAtFrame;
  return clock.Time() >= std::max(options_.screenshotAtSeconds, 0.0f);
}

// Reads the finished frame (after the UI) and ends the run once it is written.
void App::ArmScreenshot() {
  if (options_.screenshotPath.empty()) return;
  if (!window_) {
    std::fprintf(stderr,
                 "valdrune: --screenshot needs a window; drop --headless (SDL_VIDEODRIVER=offscreen works "
                 "without a screen)\n");
    screenshotFailed_ = true;
    return;
  }
  world_->AddHook(
      platform::Phase::kRender,
      [this] {
        if (world_->QuitRequested() || !ScreenshotDue()) return;
        std::string error;
        if (!platform::Screenshot::CaptureWindow(window_->DrawableSize(), options_.screenshotPath, error)) {
          std::fprintf(stderr, "valdrune: %s\n", error.c_str());
          screenshotFailed_ = true;
        }
        world_->Quit();
      },
      platform::World::kOrderScreenshot);
}

void App::PaceFrame() {
  auto* limiter = world_->Service<platform::FrameLimiter>();
  if (!window_ || options_.frameMsGiven) return;
  const double now =
      static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
  const double wait = limiter->WaitSeconds(now);
  if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
}

// A scene that does not exist is a usage error, found before a window opens.
bool App::FirstSceneKnown() const {
  if (options_.scene.empty() || world_->scenes().Contains(options_.scene)) return true;
  std::fprintf(stderr, "valdrune: unknown scene '%s' (the scenes are %s)\n", options_.scene.c_str(),
               Joined(world_->scenes().Names()).c_str());
  return false;
}

void App::ApplySaveSettings() {
  platform::SaveStore& store = world_->store();
  for (const auto& [key, value] : options_.saveSettings) {
    if (const auto* i = std::get_if<int32_t>(&value))
      store.SetInt(key, *i);
    else if (const auto* f = std::get_if<float>(&value))
      store.SetFloat(key, *f);
    else
      store.SetString(key, std::get<std::string>(value));
  }
}

void App::LoadFirstScene() {
  const std::string first = options_.scene.empty() ? "Title" : options_.scene;
  if (!world_->LoadSceneNow(first))
    world_->log().Error("starting with an empty scene instead of \"" + first + "\"");
}

// Time spent away is not played: nothing catches up in a burst when the player returns.
void App::ForgetTimeAway() {
  lastTicks_ = 0;
  world_->clock().DiscardOwedTime();
}

float App::NextFrameSeconds() {
  if (options_.headless || options_.frameMsGiven) return options_.frameMs / 1000.0f;
  // The performance counter, not the millisecond ticks: frames of 16 and 17 ms in turn would make
  // the drawn motion between physics steps waver.
  const uint64_t now = SDL_GetPerformanceCounter();
  const float seconds = lastTicks_ == 0
                            ? 0.0f
                            : static_cast<float>(static_cast<double>(now - lastTicks_) /
                                                 static_cast<double>(SDL_GetPerformanceFrequency()));
  lastTicks_ = now;
  return seconds;
}

bool App::PollWindow(platform::Input& input) {
  for (;;) {
    const bool open = window_->PollEvents([&](const SDL_Event& e) {
      input.HandleEvent(e);
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        TrackWindowSize(input, *window_);
      if (visibility_.Handle(e) || IsReturnFromBackground(e)) ForgetTimeAway();
    });
    if (!open || visibility_.InSight()) return open;
#ifdef __EMSCRIPTEN__
    // A page never blocks: the browser itself stops asking for frames while the tab is hidden.
    return open;
#endif
    // Out of sight: nothing is drawn or stepped (the mixer plays on) until an event brings it back.
    SDL_WaitEventTimeout(nullptr, kOutOfSightWaitMs);
  }
}

int App::Run() {
  if (Start())
    while (Step()) {
    }
  return Finish();
}

bool App::Stop(int status) {
  stopStatus_ = status;
  return false;
}

bool App::Start() {
  if (saveHeldElsewhere_) return Stop(ReportAlreadyRunning(!options_.headless));
  if (!FirstSceneKnown()) return Stop(2);
  if (!options_.headless && !OpenWindow()) return Stop(1);
  platform::InstallEngine(*world_, DescribeEngine(options_, window_.get()));
  if (!LoadUiFonts(*world_)) return Stop(1);
  input_ = &PrepareInput(*world_, window_.get());
  world_->AddService<content::TitleSwitches>(content::TitleSwitches{options_.log, options_.skipTutorial});
  world_->AddService<content::StartArea>(content::StartArea{options_.area});
  if (!options_.scriptPath.empty()) {
    std::string error;
    script_ =
        ScriptRunner::Load(options_.scriptPath, *world_, *input_, WindowScreenshot(window_.get()), error);
    if (!script_) return Stop(ScriptFailure(error, ScriptRunner::kScriptError));
  }
  ApplySaveSettings();
  LoadFirstScene();
  ArmScreenshot();
  if (options_.stats) stats_ = std::make_unique<StatsOverlay>(*world_);
  return true;
}

bool App::Step() {
  if (screenshotFailed_ || (options_.frames >= 0 && frame_ >= options_.frames)) return false;
  if (window_ && !PollWindow(*input_)) return false;
  const double frameStart = platform::FrameStats::WallSeconds();
  world_->Frame(NextFrameSeconds());
  if (window_) window_->Swap();
  if (stats_) stats_->FrameShown(frameStart);
  ++frame_;
  if (world_->QuitRequested()) return false;
#ifndef __EMSCRIPTEN__
  PaceFrame();  // a page skips display refreshes instead (main.cpp)
#endif
  return true;
}

int App::Finish() {
  if (stopStatus_) return *stopStatus_;
  if (script_) script_->Finish();
  if (script_ && script_->Failed()) return ScriptFailure(script_->error(), script_->exitStatus());
  if (options_.dumpSave) DumpSave();
  return screenshotFailed_ ? 1 : 0;
}

void App::DumpSave() const {
  std::printf("%s\n", SaveDumpJson(world_->store(), options_.dumpSaveSecrets).c_str());
}

}  // namespace app
