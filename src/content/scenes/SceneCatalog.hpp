#pragma once
#include "platform/core/SceneRegistry.hpp"

namespace content {

// Registers every scene of the game and the developer scenes with their builders.
void RegisterScenes(platform::SceneRegistry& registry);

}  // namespace content
