#pragma once
#include "platform/core/Scene.hpp"

namespace platform {
class Button;
class WindowToggle;
}  // namespace platform

namespace content {

struct MainWindowRefs {
  platform::WindowToggle* menu = nullptr;
  platform::WindowToggle* status = nullptr;
  platform::WindowToggle* log = nullptr;
  platform::Button* medalEntry = nullptr;  // bound when the medal window exists
};

// The hub menu and the two windows it opens: status ("StatusWindow") and battle log.
MainWindowRefs BuildMainWindows(platform::Scene& scene, platform::GameObject& canvas);

}  // namespace content
