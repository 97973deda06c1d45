#pragma once
#include "platform/core/Scene.hpp"

namespace content {

// The hero's weapons and magic tools, each built along +Y from its grip (the object's origin) so
// it sits in a HumanoidRig hand anchor; the shield faces +Z from its strap. Each returns the
// model's root, named after the model.
namespace weapon_models {

platform::GameObject& Sword(platform::Scene& scene, platform::GameObject& parent);
platform::GameObject& Shield(platform::Scene& scene, platform::GameObject& parent);
platform::GameObject& Hammer(platform::Scene& scene, platform::GameObject& parent);
platform::GameObject& Axe(platform::Scene& scene, platform::GameObject& parent);
platform::GameObject& Bow(platform::Scene& scene, platform::GameObject& parent);

}  // namespace weapon_models
}  // namespace content
