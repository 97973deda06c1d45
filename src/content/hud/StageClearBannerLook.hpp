#pragma once
#include "platform/core/Scene.hpp"

namespace hub {
class TroffiTabView;
}

namespace content {

// The banner of a cleared stage, waiting out of sight beyond the right edge of the HUD, with the
// victory sting played through the scene's "SEAudio".
hub::TroffiTabView& BuildStageClearBanner(platform::Scene& scene, platform::GameObject& canvas);

}  // namespace content
