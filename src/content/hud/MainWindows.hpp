#pragma once
#include <string>

#include "content/hud/ConfigWindowLook.hpp"
#include "platform/core/Scene.hpp"

namespace platform {
class Button;
class WindowToggle;
}  // namespace platform

namespace effects {
class ClickOnSoundEffect;
}

namespace content {

struct MainWindowRefs {
  platform::WindowToggle* menu = nullptr;
  platform::WindowToggle* status = nullptr;
  platform::WindowToggle* log = nullptr;
  platform::WindowToggle* medal = nullptr;
  ConfigWindowRefs config;
};

// A window toggled by `name`: a dimmed backdrop that takes the pointer, the centred panel it
// returns and a close button on the panel's corner.
platform::GameObject& ModalWindow(platform::Scene& scene, platform::GameObject& canvas,
                                  ::effects::ClickOnSoundEffect& clicks, const std::string& name,
                                  platform::Vec2 size, platform::WindowToggle*& toggle);

// The hub menu and the windows it opens: the medal window, status ("StatusWindow"), battle log and
// settings. Every
// button plays `clicks`.
MainWindowRefs BuildMainWindows(platform::Scene& scene, platform::GameObject& canvas,
                                ::effects::ClickOnSoundEffect& clicks);

}  // namespace content
