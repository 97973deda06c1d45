#pragma once
#include "platform/core/Scene.hpp"

namespace content::effects {

// A soft shadow on the ground under a character that walks, `feetY` below its object, where no
// shadow map is drawn.
platform::GameObject& AddShadowBlob(platform::Scene& scene, platform::GameObject& character, float feetY,
                                    float radius);

}  // namespace content::effects
