#pragma once
#include "platform/core/Scene.hpp"

namespace content {

// A developer scene: "Main" with a hint sign and the close-up camera it needs, where the new-medal
// window, the stage-clear banner and the hint window show in turn.
void BuildWindowGallery(platform::Scene& scene);

}  // namespace content
