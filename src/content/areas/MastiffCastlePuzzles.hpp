#pragma once
#include <array>
#include <string_view>

#include "content/areas/MastiffCastleLayout.hpp"
#include "platform/core/Scene.hpp"

namespace content {

// The castle's number puzzle: four stone drums in the mural hall, each crowned with its emblem,
// struck down with the hammer in the order the mural across the hall's north end shows; the right
// order raises the bridge out of the dry moat before the throne hall.
struct MastiffCastlePuzzleLayout {
  // The drums in the area's space, numbered west to east: the sun, the moon, the tree, the crown.
  static constexpr std::array<platform::Vec3, 4> kDrums{
      {{-7.5f, 0, 83}, {-2.5f, 0, 83}, {2.5f, 0, 83}, {7.5f, 0, 83}}};
  // The order the mural shows, first to last, read from left to right.
  static constexpr std::array<int, 4> kOrder{2, 0, 3, 1};
  static constexpr platform::Vec3 kBridge{
      0, MastiffCastleLayout::kSunkBridgeY,
      (MastiffCastleLayout::kMoatNear + MastiffCastleLayout::kMoatFar) / 2};
  static constexpr std::string_view kKey = "MastiffNumber";
  // The castle's sword switch: struck, it raises a slab out of the shaft at the guard chamber's
  // threshold, where it waits this deep, to fill it for good.
  static constexpr float kSunkSlabY = -5;
  static constexpr std::string_view kSwordKey = "MastiffSword0";
};

// Builds the drums, the mural, the sunk bridge and the camera that watches it rise, and the sword
// switch with its slab and camera, under `area` (the castle, switched off while it is built).
void BuildMastiffCastlePuzzles(platform::Scene& scene, platform::GameObject& area);

// Gives the puzzles the HUD they hide while the bridge and the slab rise, once the HUD exists.
void WireMastiffCastlePuzzles(platform::Scene& scene, platform::GameObject& hudRoot);

}  // namespace content
