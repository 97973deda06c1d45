#pragma once
#include "platform/core/Scene.hpp"

namespace platform {
class WindowToggle;
}

namespace effects {
class ClickOnSoundEffect;
}

namespace hub {
class MainHealWindow;
}

namespace content {

struct HealWindowRefs {
  platform::WindowToggle* toggle = nullptr;  // "HealWindow": Winde's spring
  platform::WindowToggle* alert = nullptr;   // "HealAlertWindow": the healing reported
  hub::MainHealWindow* window = nullptr;
};

// Winde's "Healing Springs" window and the alert after a prayer, on the HUD canvas `canvas`; its
// black fade on the fade layer over the HUD. The scene needs the hero (tag "Player") and the sound
// player "SEAudio" first. Every button plays `clicks`.
HealWindowRefs BuildHealWindow(platform::Scene& s, platform::GameObject& canvas,
                               ::effects::ClickOnSoundEffect& clicks);

}  // namespace content
