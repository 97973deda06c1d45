#pragma once
#include "platform/core/Scene.hpp"

namespace platform {
class MusicPlayer;
class WindowToggle;
}  // namespace platform

namespace effects {
class ClickOnSoundEffect;
}

namespace hub {
class MainConfigWindow;
class MainKeyConfigWindow;
}  // namespace hub

namespace content {

// The hub's settings window: the window toggle the menu opens and the settings component on its
// own object "ConfigWindow" (active from the start, so the stored settings hold at once); the
// bindings page it opens, whose component on "KeyConfig" puts the stored bindings in place at start.
struct ConfigWindowRefs {
  platform::WindowToggle* window = nullptr;
  hub::MainConfigWindow* settings = nullptr;
  platform::WindowToggle* bindingsWindow = nullptr;
  hub::MainKeyConfigWindow* bindings = nullptr;
};

// The window laid out on the HUD `canvas`, with the title's setting rows and the hub's own
// switches for the move pad, the hint bar, the attack mode, the text size and the outline, and the
// button to the bindings page.
ConfigWindowRefs BuildConfigWindowLook(platform::Scene& scene, platform::GameObject& canvas,
                                       ::effects::ClickOnSoundEffect& clicks);

// Once the whole scene is built: the music, every sound-effect player, the labels and windows
// that take a new language at once, and the scene's texts that take the text size and outline.
void WireConfigWindow(platform::Scene& scene, const ConfigWindowRefs& config, platform::MusicPlayer& music,
                      platform::GameObject& canvas);

}  // namespace content
