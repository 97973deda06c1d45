#pragma once
#include "platform/core/Scene.hpp"

namespace content {

// The developer scene "Icon": the hero's shield with his sword across it, against the sky, framed
// for a square window. `--write-icon` draws it into the desktop icon, so the icon is the game's
// own models and not a separate asset.
void BuildIconScene(platform::Scene& scene);

}  // namespace content
