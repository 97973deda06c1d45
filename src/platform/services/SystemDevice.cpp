/*
 * Answers the game's questions about the machine through SDL and the system's interface list, and
 * passes frame rate, render scale and back key on to the functions in Desc. Settings are clamped
 * and remembered first, so the getters return the value in force rather than the one asked for.
 * Override and offline flags in Desc win over what the system reports.
 */
#include "platform/services/SystemDevice.hpp"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cctype>

#include "platform/core/World.hpp"

namespace platform {
namespace {

constexpr int kMinFrameRate = 1;
constexpr int kMaxFrameRate = 240;
constexpr float kMinRenderScale = 0.1f;

}  // namespace

SystemDevice::SystemDevice(World& world, Desc desc) : world_(&world), desc_(std::move(desc)) {}

std::string SystemDevice::LanguageOfLocale(std::string_view locale) {
  // Without a separator this is npos and substr keeps the whole name: "de" stays "de", while
  // "C.UTF-8" is cut to "C" and gives an empty result.
  const size_t end = locale.find_first_of("_.@");
  const std::string_view head = locale.substr(0, end);
  if (head.empty() || head == "C" || head == "POSIX") return "";
  std::string code(head);
  std::transform(code.begin(), code.end(), code.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return code;
}

std::string SystemDevice::PreferredLanguage() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return "";
  std::string language;
  // SDL ends the list with an entry whose language is null. An entry that yields no language is
  // passed over for the next.
  for (const SDL_Locale* l = locales; l->language && language.empty(); ++l)
    language = LanguageOfLocale(l->language);
  SDL_free(locales);
  return language;
}

std::string SystemDevice::SystemLanguage() const {
  // The override is returned as written, without the lowercasing a locale gets.
  if (!desc_.languageOverride.empty()) return desc_.languageOverride;
  return PreferredLanguage();
}

#ifdef __EMSCRIPTEN__
extern "C" int valdrune_browser_online();  // web/valdrune-library.js
#endif

bool SystemDevice::AnyInterfaceUp() {
#ifdef __EMSCRIPTEN__
  return valdrune_browser_online() != 0;  // a page sees no interfaces, only what the browser says
#endif
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  // An interface may be listed without an address, so ifa_addr is tested before its family is
  // read. Only IPv4 and IPv6 addresses count.
  for (const ifaddrs* a = list; a && !up; a = a->ifa_next)
    up = a->ifa_addr && (a->ifa_flags & IFF_UP) && !(a->ifa_flags & IFF_LOOPBACK) &&
         (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6);
  freeifaddrs(list);
  return up;
}

bool SystemDevice::HasNetwork() const {
  return !desc_.forceOffline && AnyInterfaceUp();
}

void SystemDevice::OpenURI(std::string_view uri) {
  // A URI starting with '-' would be read as an option of the handler.
  if (uri.empty() || uri.front() == '-') {
    world_->log().Error("not opening \"" + std::string(uri) + "\": not a URI");
    return;
  }
  // SDL needs a terminated string, which a string_view does not promise.
  const std::string url(uri);
  if (SDL_OpenURL(url.c_str()) != 0) world_->log().Error("cannot open \"" + url + "\": " + SDL_GetError());
}

void SystemDevice::SetTargetFrameRate(int framesPerSecond) {
  // A request for 0 becomes 1, and 500 becomes 240.
  frameRate_ = std::clamp(framesPerSecond, kMinFrameRate, kMaxFrameRate);
  if (desc_.applyFrameRate) desc_.applyFrameRate(frameRate_);
}

void SystemDevice::SetRenderScale(float factor) {
  renderScale_ = std::clamp(factor, kMinRenderScale, 1.0f);
  if (desc_.applyRenderScale) desc_.applyRenderScale(renderScale_);
}

bool SystemDevice::BackKeyDown() const {
  return desc_.backKeyDown && desc_.backKeyDown();
}

void SystemDevice::Quit() {
  world_->Quit();
}

void SystemDevice::SetLogOutput(bool on) {
  world_->log().SetEnabled(on);
}

}  // namespace platform
