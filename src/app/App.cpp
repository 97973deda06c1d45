#include "app/App.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/ScriptRunner.hpp"
#include "content/areas/StartArea.hpp"
#include "content/scenes/SceneCatalog.hpp"
#include "content/title/TitleSwitches.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/FrameLimiter.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/Screenshot.hpp"
#include "platform/services/BackendClient.hpp"
#include "platform/services/Device.hpp"
#include "platform/services/MainLoopQueue.hpp"
#include "platform/services/SystemDevice.hpp"
#include "platform/services/UnconfiguredBackend.hpp"
#include "platform/store/SaveFile.hpp"
#include "platform/ui/UiRenderer.hpp"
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

platform::Input& InstallInput(platform::World& world, const platform::Window* window) {
  platform::Input& input = platform::Input::Install(world);
  if (window) {
    TrackWindowSize(input, *window);
    input.OpenGamepads();
  }
  return input;
}

// The device answers from the system and drives the loop's own facilities; the back-end is the
// unconfigured one until a network client exists, so sign-in fails and the title plays offline.
void InstallServices(platform::World& world, const Options& options, platform::Input& input) {
  platform::SystemDevice::Desc desc;
  desc.languageOverride = options.lang;
  desc.forceOffline = options.offline;
  desc.version = VALDRUNE_VERSION;
  desc.applyFrameRate = [&world](int fps) {
    world.Service<platform::FrameLimiter>()->SetTargetFrameRate(fps);
  };
  desc.applyRenderScale = [&world](float scale) {
    if (auto* renderer = world.Service<platform::Renderer>()) renderer->SetResolutionScale(scale);
  };
  desc.backKeyDown = [&input] { return input.Pressed(platform::InputAction::kBack); };
  platform::Device::Install(world, std::make_unique<platform::SystemDevice>(world, std::move(desc)));
  platform::BackendClient::Install(
      world, std::make_unique<platform::UnconfiguredBackend>(platform::MainLoopQueue::Of(world)));
  world.AddService<content::TitleSwitches>(content::TitleSwitches{options.log, options.skipTutorial});
  world.AddService<content::StartArea>(content::StartArea{options.area});
}

// The UI needs its font before anything is shown; without one the run stops, saying what to install.
bool InstallUi(platform::World& world, const platform::Window* window) {
  std::string error;
  if (!platform::UiSystem::Of(world).LoadFonts(error)) {
    std::fprintf(stderr, "valdrune: %s\n", error.c_str());
    return false;
  }
  if (window) platform::UiRenderer::Install(world, [window] { return window->DrawableSize(); });
  return true;
}

// Coming back to the game (restored, refocused, or brought to the foreground on a phone).
bool IsReturnFromBackground(const SDL_Event& e) {
  if (e.type == SDL_APP_DIDENTERFOREGROUND) return true;
  return e.type == SDL_WINDOWEVENT &&
         (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
}

// An input script's fault ends the run with status 2.
int ScriptFailure(const std::string& message) {
  std::fprintf(stderr, "valdrune: %s\n", message.c_str());
  return 2;
}

}  // namespace

App::App(Options options) : options_(std::move(options)) {
  const auto savePath = options_.savePath.empty() ? platform::SaveFile::DefaultPath()
                                                  : std::filesystem::path(options_.savePath);
  world_ = std::make_unique<platform::World>(
      [&](platform::Log& log) { return platform::SaveFile::Open(savePath, log); }, options_.seed);
  world_->log().SetEnabled(options_.log);
  world_->AddService<platform::FrameLimiter>();
  content::RegisterScenes(world_->scenes());
}

App::~App() {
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
  window_ = platform::Window::Open(desc, error);
  if (!window_) {
    std::fprintf(stderr, "valdrune: %s\n", error.c_str());
    return false;
  }
  world_->log().Info(window_->Describe());
  world_->AddService<platform::Renderer>(*world_, *window_);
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
  const uint64_t now = SDL_GetTicks64();
  const float seconds = lastTicks_ == 0 ? 0.0f : static_cast<float>(now - lastTicks_) / 1000.0f;
  lastTicks_ = now;
  return seconds;
}

int App::Run() {
  if (!options_.headless && !OpenWindow()) return 1;
  if (!InstallUi(*world_, window_.get())) return 1;
  platform::Audio::Install(*world_, !options_.headless);
  platform::Input& input = InstallInput(*world_, window_.get());
  InstallServices(*world_, options_, input);
  std::unique_ptr<ScriptRunner> script;
  if (!options_.scriptPath.empty()) {
    std::string error;
    script = ScriptRunner::Load(options_.scriptPath, *world_, input, WindowScreenshot(window_.get()), error);
    if (!script) return ScriptFailure(error);
  }
  LoadFirstScene();
  ArmScreenshot();
  for (long frame = 0; !screenshotFailed_ && (options_.frames < 0 || frame < options_.frames); ++frame) {
    if (window_ && !window_->PollEvents([&](const SDL_Event& e) {
          input.HandleEvent(e);
          if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            TrackWindowSize(input, *window_);
          if (IsReturnFromBackground(e)) ForgetTimeAway();
        }))
      break;
    world_->Frame(NextFrameSeconds());
    if (window_) window_->Swap();
    if (world_->QuitRequested()) break;
    PaceFrame();
  }
  if (script && script->Failed()) return ScriptFailure(script->error());
  if (options_.dumpSave) DumpSave();
  return screenshotFailed_ ? 1 : 0;
}

void App::DumpSave() const {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  std::vector<std::string> keys;
  for (const auto& [key, value] : world_->store().Values()) keys.push_back(key);
  std::sort(keys.begin(), keys.end());
  for (const auto& key : keys) {
    const auto& value = world_->store().Values().find(key)->second;
    if (const auto* i = std::get_if<int32_t>(&value))
      out[key] = {{"kind", "int"}, {"value", *i}};
    else if (const auto* f = std::get_if<float>(&value))
      out[key] = {{"kind", "float"}, {"value", *f}};
    else
      out[key] = {{"kind", "string"}, {"value", std::get<std::string>(value)}};
  }
  std::printf("%s\n", out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
}

}  // namespace app
