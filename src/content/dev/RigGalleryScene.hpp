#pragma once
#include "platform/core/Scene.hpp"

namespace content {

// The developer scene "RigGallery": the hero's rig with its weapons on a small stage, playing every
// state of the hero's state machine in turn (its name and place in the list in a caption at the top,
// names and events in the log), framed by a close camera.
// For screenshots and for checking the clips and their events by eye.
void BuildRigGallery(platform::Scene& scene);

}  // namespace content
