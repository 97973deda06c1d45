#pragma once
#include "platform/core/Scene.hpp"
#include "platform/render/Mesh.hpp"

namespace content {

// The spot "ReturnGateSpot" at `at` in `area`'s space where the way home opens, on a dais of the
// area's own stone: `dais` with its `ring` round the rim.
platform::GameObject& BuildReturnGateSpot(platform::Scene& s, platform::GameObject& area, platform::Vec3 at,
                                          const platform::Mesh& dais, const platform::Mesh& ring);

}  // namespace content
