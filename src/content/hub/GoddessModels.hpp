#pragma once
#include "platform/core/Scene.hpp"

namespace content {

// The three goddesses of the hub, each with her own figure and palette, standing on the parent's
// origin and facing +Z.
platform::GameObject& BuildDore(platform::Scene& scene, platform::GameObject& parent);
platform::GameObject& BuildWinde(platform::Scene& scene, platform::GameObject& parent);
platform::GameObject& BuildFreya(platform::Scene& scene, platform::GameObject& parent);

}  // namespace content
