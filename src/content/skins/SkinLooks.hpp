#pragma once
#include <array>
#include <vector>

#include "platform/core/Scene.hpp"
#include "player/SKIN_INFO.hpp"

namespace platform {
class MeshRenderer;
}

namespace content {

// The catalogue's counts by rarity (Normal, Rare, Super Rare, Legend).
inline constexpr std::array<int, 4> kSwordSkins{5, 4, 3, 2};
inline constexpr std::array<int, 4> kShieldSkins{5, 3, 2, 1};
inline constexpr std::array<int, 4> kBodySkins{2, 3, 1, 2};

// Builds every sword skin under `swordHolder` and every shield skin under `shieldHolder` (each a
// hidden child), and the mesh and material lists of every body skin for the given body part
// renderers; fills the hero's rows by rarity.
void BuildSkins(platform::Scene& scene, platform::GameObject& swordHolder, platform::GameObject& shieldHolder,
                const std::vector<platform::MeshRenderer*>& bodyParts,
                std::array<player::SKIN_INFO, 4>& rows);

}  // namespace content
