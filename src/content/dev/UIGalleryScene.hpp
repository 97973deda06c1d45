#pragma once
#include "platform/core/Scene.hpp"

namespace content {

// The developer scene "UIGallery": every UI element — panels, Japanese and English texts with
// colour markup and effects, alignments, best fit, buttons in their states, a slider, filled
// gauges, the procedural sprites and icons, a scroll list of 31 entries, the game's own texts in
// both languages, the HUD's command buttons with icons, the joystick and floating texts of every
// kind. For screenshots and the UI benchmark.
void BuildUIGallery(platform::Scene& scene);

}  // namespace content
