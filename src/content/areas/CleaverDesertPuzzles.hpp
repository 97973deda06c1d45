#pragma once
#include <string_view>

#include "platform/core/Scene.hpp"

namespace content {

// The desert's timed gate: a sandstone wall across the cut up to the arena. A bronze button before
// it, struck with the hammer, sinks it for half a minute; an obelisk beyond it, struck with the
// sword, sinks it for good, so whoever got through in time is never shut in.
struct CleaverDesertPuzzleLayout {
  static constexpr int kLimitSeconds = 30;
  static constexpr std::string_view kGateKey = "CleaverTimerGate";         // the timer switch's
  static constexpr std::string_view kShortcutKey = "CleaverSwordSwitch0";  // the obelisk's
};

// Builds the button, the gate, the obelisk and the camera that shows the gate under `area` (the
// desert, switched off while it is built).
void BuildCleaverDesertPuzzles(platform::Scene& scene, platform::GameObject& area);

// Gives the desert's puzzles what lies outside the area, once the HUD exists: the HUD they hide
// in their scenes, the black screen they fade through and the countdown shown on the HUD.
void WireCleaverDesertPuzzles(platform::Scene& scene, platform::GameObject& hudRoot);

}  // namespace content
