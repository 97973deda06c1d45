#pragma once
#include "platform/core/Scene.hpp"

namespace platform {
class WindowToggle;
}

namespace effects {
class ClickOnSoundEffect;
}

namespace hub {
class MainGetNewMedalWindow;
class MainMedalWindow;
}  // namespace hub

namespace content {

struct MedalWindowRefs {
  platform::WindowToggle* medal = nullptr;     // "MedalWindow"
  platform::WindowToggle* help = nullptr;      // "MedalHelpWindow", opened from the medal window
  platform::WindowToggle* newMedal = nullptr;  // "GetNewMedalWindow"
  hub::MainMedalWindow* medalWindow = nullptr;
  hub::MainGetNewMedalWindow* newMedalWindow = nullptr;
};

// The monster-medal windows: the list with the selected medal's bonus and its equip and remove
// buttons, the help it opens, and the announcement of a medal just dropped. Every button plays
// `clicks`.
MedalWindowRefs BuildMedalWindows(platform::Scene& scene, platform::GameObject& canvas,
                                  ::effects::ClickOnSoundEffect& clicks);

}  // namespace content
