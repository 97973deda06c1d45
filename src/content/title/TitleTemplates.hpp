#pragma once
#include "effects/LoadPanelAnimation.hpp"
#include "platform/core/Scene.hpp"

namespace content {

// The full-screen loading panel of a kind: opaque midnight blue with "Now Loading" in the corner.
// Only the closing fade blocks the pointer, so the opening one never swallows an early tap.
platform::Template LoadPanelTemplate(::effects::LoadPanelAnimation::FADE_TYPE fade);
// The short notice of offline play: a rounded panel whose first child is its label; it shows
// for two seconds, fades and removes itself.
platform::Template OfflinePanelTemplate();

}  // namespace content
