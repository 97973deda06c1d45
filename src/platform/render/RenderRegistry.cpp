/*
 * Looks the registry up in the world under a fixed name.
 */
#include "platform/render/RenderRegistry.hpp"

#include "platform/core/World.hpp"

namespace platform {

RenderRegistry& RenderRegistry::Of(World& world) {
  return world.Installed<RenderRegistry>("RenderRegistry");
}

}  // namespace platform
