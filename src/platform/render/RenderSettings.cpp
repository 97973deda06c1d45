/*
 * Publishes the enabled component in the world's registry.
 */
#include "platform/render/RenderSettings.hpp"

#include "platform/render/RenderRegistry.hpp"

namespace platform {

void RenderSettings::OnEnable() {
  RenderRegistry::Of(world()).settings = this;
}

void RenderSettings::OnDisable() {
  RenderRegistry& registry = RenderRegistry::Of(world());
  // Another component may have registered since; its entry must stay.
  if (registry.settings == this) registry.settings = nullptr;
}

}  // namespace platform
