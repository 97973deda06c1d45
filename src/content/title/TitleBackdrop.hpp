#pragma once

namespace platform {
class Scene;
}

namespace content {

// The title's 3D backdrop: a floating island with a small castle above a sea of clouds at
// midday, seen by a camera that slowly circles it.
void BuildTitleBackdrop(platform::Scene& scene);

}  // namespace content
