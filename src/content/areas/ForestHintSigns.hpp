#pragma once
#include <span>

#include "platform/core/Scene.hpp"

namespace content {

struct HintSign {
  platform::Vec3 at;  // in the area's space, off the walk but beside it
  float yaw;          // degrees: the board faces the way the hero comes
  const char* jp;
  const char* en;
};

// Wooden boards by the paths, each examined for its own hint (tag "WindowEvent"), placed in the
// area's own space under `area`.
void BuildHintSigns(platform::Scene& s, platform::GameObject& area, std::span<const HintSign> signs);

// The forest's hint signs.
void BuildForestHintSigns(platform::Scene& s, platform::GameObject& area);

}  // namespace content
