#pragma once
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
  platform::Button* medalEntry = nullptr;  // clicks; its action comes with the medal window
};

// The hub menu and the two windows it opens: status ("StatusWindow") and battle log. Every button
// plays `clicks`.
MainWindowRefs BuildMainWindows(platform::Scene& scene, platform::GameObject& canvas,
                                ::effects::ClickOnSoundEffect& clicks);

}  // namespace content
