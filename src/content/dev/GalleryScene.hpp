#pragma once
#include "platform/core/Scene.hpp"

namespace content {

// The developer scene "Gallery": every mesh primitive on a plaza with sun, soft shadows, fog and
// sky, a set of particle looks, and a virtual-camera blend from a close view to a wide one that
// starts after one second. For screenshots and look checks.
void BuildGallery(platform::Scene& scene);

}  // namespace content
