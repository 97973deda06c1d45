#pragma once
#include "platform/core/Scene.hpp"
#include "platform/render/RenderSettings.hpp"

namespace content {

class ForestFogCulling;

// What every field area is built under: the root at the area's origin, lit by its own air, a
// "Solids" child for the unseen colliders, and the culling its merged patches are handed to.
struct AreaRoot {
  platform::GameObject& area;
  platform::GameObject& solids;
  ForestFogCulling& culling;
};

// The root `name` at `origin` (world space) with the area's `air`; the culling fades with its fog.
AreaRoot BuildAreaRoot(platform::Scene& s, const char* name, platform::Vec3 origin,
                       const platform::RenderSettings::Values& air);

}  // namespace content
