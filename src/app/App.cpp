#include "app/App.hpp"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "content/scenes/SceneCatalog.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/store/SaveFile.hpp"
#include "platform/window/Window.hpp"

namespace app {

App::App(Options options) : options_(std::move(options)) {
  const auto savePath = options_.savePath.empty() ? platform::SaveFile::DefaultPath()
                                                  : std::filesystem::path(options_.savePath);
  world_ = std::make_unique<platform::World>(
      [&](platform::Log& log) { return platform::SaveFile::Open(savePath, log); }, options_.seed);
  world_->log().SetEnabled(options_.log);
  content::RegisterScenes(world_->scenes());
}

App::~App() {
  world_.reset();
  window_.reset();
  SDL_Quit();
}

bool App::OpenWindow() {
  std::string error;
  window_ = platform::Window::Open(platform::Window::Desc{}, error);
  if (!window_) {
    std::fprintf(stderr, "valdrune: %s\n", error.c_str());
    return false;
  }
  world_->log().Info(window_->Describe());
  return true;
}

void App::LoadFirstScene() {
  const std::string first = options_.scene.empty() ? "Title" : options_.scene;
  if (!world_->LoadSceneNow(first))
    world_->log().Error("starting with an empty scene instead of \"" + first + "\"");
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
  platform::Audio::Install(*world_, !options_.headless);
  LoadFirstScene();
  for (long frame = 0; options_.frames < 0 || frame < options_.frames; ++frame) {
    if (window_ && !window_->PollEvents(nullptr)) break;
    if (window_) {
      const glm::ivec2 size = window_->DrawableSize();
      glViewport(0, 0, size.x, size.y);
      glClearColor(0.35f, 0.62f, 0.92f, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    world_->Frame(NextFrameSeconds());
    if (window_) window_->Swap();
    if (world_->QuitRequested()) break;
  }
  if (options_.dumpSave) DumpSave();
  return 0;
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
