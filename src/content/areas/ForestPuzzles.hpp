#pragma once
#include <array>
#include <string_view>

#include "platform/core/Scene.hpp"

namespace content {

// The forest's switch puzzle: three crystal switches in the second clearing that the sword wakes,
// and the barrier of glowing stakes they lower, which closes the path on toward the boss ring.
struct ForestPuzzleLayout {
  // In the area's own space: round the middle of the clearing at (14, 26), between the three paths
  // leaving it, so all three are in sight on the way in.
  static constexpr std::array<platform::Vec3, 3> kSwitches{
      {{17.9f, 0, 22.9f}, {13.7f, 0, 31}, {9.2f, 0, 24.7f}}};
  // Across the path from that clearing to the next, a stride beyond the clearing's edge.
  static constexpr platform::Vec3 kBarrier{5.26f, 0, 31.83f};
  static constexpr platform::Vec3 kBarrierWay{-0.832f, 0, 0.555f};  // along the path, away from the clearing
  static constexpr float kBarrierWidth = 8;                         // metres, into the hedges on both sides
  // Its save keys: the group's, and each switch's own.
  static constexpr std::string_view kGroupKey = "CarvinSwitch";
  static constexpr std::array<std::string_view, 3> kSwitchKeys{"CarvinSwitch0", "CarvinSwitch1",
                                                               "CarvinSwitch2"};
};

// Builds the switches, the barrier and the camera that looks at it under `area` (the forest,
// switched off while it is built).
void BuildForestPuzzles(platform::Scene& scene, platform::GameObject& area);

// The black screen the areas' puzzle scenes fade through, above the HUD; made on first use.
platform::GameObject& PuzzleBlackFade(platform::Scene& scene);

// Gives the forest's puzzles what lies outside the area, once the HUD exists: the HUD they hide in
// their scenes and a black screen of their own above it.
void WireForestPuzzles(platform::Scene& scene, platform::GameObject& hudRoot);

}  // namespace content
