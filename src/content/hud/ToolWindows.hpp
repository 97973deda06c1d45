#pragma once
#include <array>

#include "hub/TOOL_TYPE.hpp"
#include "platform/core/Scene.hpp"

namespace platform {
class Button;
class WindowToggle;
}  // namespace platform

namespace effects {
class ClickOnSoundEffect;
}

namespace hub {
class MainGetItemWindow;
class MainMagicBallWindow;
class MainMagicToolWindow;
}  // namespace hub

namespace content {

struct ToolListRefs {
  platform::WindowToggle* toggle = nullptr;  // "ToolWindow"
  hub::MainMagicToolWindow* window = nullptr;
  std::array<platform::Button*, hub::kToolNum> buttons{};  // by tool number: the orb, hammer, axe, bow
};

// The tool command list ("ToolWindow"): a column of icon buttons, one per tool found, growing up
// from `bottom` (its centre, from the lower-right corner of `canvas`), `width` wide.
ToolListRefs BuildToolList(platform::Scene& scene, platform::GameObject& canvas, platform::Vec2 bottom,
                           float width);

// The announcement of a find ("GetNewMagicToolWindow"): the heading, the tool's icon large in a
// burst of light, its name and description. It shows the tool's button on `list` when found.
hub::MainGetItemWindow& BuildGetToolWindow(platform::Scene& scene, platform::GameObject& canvas,
                                           ::effects::ClickOnSoundEffect& clicks, const ToolListRefs& list);

// The return orb's question ("MagicBallWindow"): the orb, the question and its two buttons. The
// caller sets the journey's scene references.
hub::MainMagicBallWindow& BuildMagicBallWindow(platform::Scene& scene, platform::GameObject& canvas,
                                               ::effects::ClickOnSoundEffect& clicks);

}  // namespace content
