#include <cstdio>

#include "app/App.hpp"
#include "app/CommandLine.hpp"

#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "app/SaveDump.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/World.hpp"
#include "platform/render/FrameLimiter.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

// The page leaves, as the browser's back would have (web/valdrune-library.js).
extern "C" void valdrune_page_ended();

namespace {

// The page's game: it outlives main(), which returns to the browser once the loop is set up.
std::unique_ptr<app::App> pageGame;
// The player's frame rate (30 or 60), kept on whatever refresh rate the display has.
const platform::FrameLimiter* pageLimiter = nullptr;
double lastStepSeconds = 0;

// A display refresh that comes sooner than three quarters of the rate's period after the last
// step is skipped (the canvas keeps its picture): at 60 Hz every refresh steps for 60 frames per
// second, every other one for 30.
bool StepDue() {
  const double now = emscripten_get_now() / 1000.0;
  if (now - lastStepSeconds < pageLimiter->FramePeriod() * 0.75) return false;
  lastStepSeconds = now;
  return true;
}

void StepPageFrame(void*) {
  if (!StepDue() || pageGame->Step()) return;
  emscripten_cancel_main_loop();
  const int status = pageGame->Finish();
  pageGame.reset();
  std::printf("valdrune: the game has ended (status %d)\n", status);
  valdrune_page_ended();
}

int RunInPage(const app::Options& options) {
  pageGame = std::make_unique<app::App>(options);
  if (!pageGame->Start()) return pageGame->Finish();
  pageLimiter = &pageGame->world().Installed<platform::FrameLimiter>("FrameLimiter");
  // Zero frames per second: called on every display refresh, the browser's own pace.
  emscripten_set_main_loop_arg(StepPageFrame, nullptr, 0, 0);
  return 0;
}

}  // namespace

// The page reads the save back through this (as --dump-save prints it), e.g. to check a reload.
extern "C" EMSCRIPTEN_KEEPALIVE const char* valdrune_save_json() {
  static std::string json;
  json = pageGame ? app::SaveDumpJson(pageGame->world().store(), false) : "{}";
  return json.c_str();
}

// What the page's test sees of one object, found by name, else by tag: whether it is active, the
// text it shows, its rectangle on screen (window pixels, origin top left: where a finger lands on
// it) and where it stands in the world (to steer the hero towards it with the stick).
extern "C" EMSCRIPTEN_KEEPALIVE const char* valdrune_probe(const char* name) {
  static std::string json;
  nlohmann::json probe{{"scene", pageGame ? pageGame->world().scene().name() : ""}, {"found", false}};
  platform::GameObject* object = nullptr;
  if (pageGame) {
    const platform::Scene& scene = pageGame->world().scene();
    object = scene.Find(name);
    if (!object) object = scene.FindWithTag(name);
  }
  if (object) {
    probe["found"] = true;
    probe["active"] = object->activeInHierarchy();
    const platform::Vec3 at = object->transform().position();
    probe["position"] = {at.x, at.y, at.z};
    if (const auto* text = object->GetComponent<platform::Text>()) probe["text"] = text->text();
    const auto* rect = object->GetComponent<platform::RectTransform>();
    const auto* canvas = object->GetComponentInParent<platform::Canvas>();
    if (rect && canvas) {
      const platform::UiRect area = rect->worldRect();
      const platform::Vec2 topLeft = canvas->CanvasToScreen({area.min.x, area.max().y});
      const platform::Vec2 bottomRight = canvas->CanvasToScreen({area.max().x, area.min.y});
      probe["rect"] = {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    }
  }
  json = probe.dump();
  return json.c_str();
}

// The browser's back (gesture, key or button) is the game's back key: a press and its release.
extern "C" EMSCRIPTEN_KEEPALIVE void valdrune_back() {
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    event.key.keysym.sym = SDLK_AC_BACK;
    SDL_PushEvent(&event);
  }
}
#endif

int main(int argc, char** argv) {
  const app::ParseResult parsed = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) {
    std::fprintf(stderr, "valdrune: %s\n\n%s", parsed.error.c_str(), app::Usage().c_str());
    return 2;
  }
  if (parsed.options->help) {
    std::printf("%s", app::Usage().c_str());
    return 0;
  }
  if (parsed.options->version) {
    std::printf("valdrune %s\n", VALDRUNE_VERSION);
    return 0;
  }
#ifdef __EMSCRIPTEN__
  return RunInPage(*parsed.options);
#else
  app::App game(*parsed.options);
  return game.Run();
#endif
}
