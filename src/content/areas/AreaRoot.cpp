/*
 * Builds an area's root with its air, a child for colliders and the culling, and returns
 * references to them.
 */
#include "content/areas/AreaRoot.hpp"

#include "content/areas/ForestFogCulling.hpp"

namespace content {

AreaRoot BuildAreaRoot(platform::Scene& s, const char* name, platform::Vec3 origin,
                       const platform::RenderSettings::Values& air) {
  platform::GameObject& area = s.CreateObject(name);
  area.transform().SetPosition(origin);
  area.AddComponent<platform::RenderSettings>().values = air;
  platform::GameObject& solids = s.CreateObject("Solids", &area);
  auto& culling = area.AddComponent<ForestFogCulling>();
  // Taken once, here: a later change to the root's RenderSettings does not reach the culling.
  culling.fogEnd = air.fogEnd;
  return {area, solids, culling};
}

}  // namespace content
