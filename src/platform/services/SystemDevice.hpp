#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/services/Device.hpp"

namespace platform {

class World;

// The device of a desktop system: language from the user's preferred locales, reachability from the
// network interfaces, links through the desktop's URL handler. The loop's own facilities (frame pacing,
// render scale, the back key) are engine systems; the composition root hands them in.
class SystemDevice final : public Device {
 public:
  struct Desc {
    std::string languageOverride;  // "ja" or "en" as a device setting would give; empty: the locale
    bool forceOffline = false;     // behave as if no interface were up
    std::string version;           // the application's version text, from the build
    std::function<void(int)> applyFrameRate;
    std::function<void(float)> applyRenderScale;
    std::function<bool()> backKeyDown;
  };
  SystemDevice(World& world, Desc desc);

  std::string SystemLanguage() const override;
  bool HasNetwork() const override;
  std::string ApplicationVersion() const override { return desc_.version; }
  void OpenURI(std::string_view uri) override;
  void SetTargetFrameRate(int framesPerSecond) override;
  int TargetFrameRate() const override { return frameRate_; }
  void SetRenderScale(float factor) override;
  float RenderScale() const override { return renderScale_; }
  bool BackKeyDown() const override;
  void Quit() override;
  void SetLogOutput(bool on) override;

  // The language of a POSIX locale name ("ja_JP.UTF-8" gives "ja"); empty for "C" and "POSIX".
  static std::string LanguageOfLocale(std::string_view locale);
  // The language of the first of the user's preferred locales that names one; empty when none does.
  static std::string PreferredLanguage();
  // True when any interface other than loopback is up and has an address.
  static bool AnyInterfaceUp();

 private:
  World* world_;
  Desc desc_;
  int frameRate_ = 60;
  float renderScale_ = 1.0f;
};

}  // namespace platform
