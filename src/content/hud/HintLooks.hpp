#pragma once
#include "platform/core/Scene.hpp"

namespace platform {
class WindowToggle;
}

namespace effects {
class ClickOnSoundEffect;
}

namespace dungeon {
class HintBarMessage;
}

namespace content {

// The objective line at the top of the HUD ("HintBar"), above its canvas group, shown from the
// scene's start with the hub's objective.
dungeon::HintBarMessage& BuildHintBar(platform::Scene& scene, platform::GameObject& canvas);

// The hint signs' shared window ("HintWindow"); its text is three levels down, under its second
// child, where the signs look for it.
platform::WindowToggle& BuildHintWindow(platform::Scene& scene, platform::GameObject& canvas,
                                        ::effects::ClickOnSoundEffect& clicks);

}  // namespace content
