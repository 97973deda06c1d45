#include "platform/render/RenderRegistry.hpp"

#include "platform/core/World.hpp"

namespace platform {

RenderRegistry& RenderRegistry::Of(World& world) {
  if (auto* registry = world.Service<RenderRegistry>()) return *registry;
  return world.AddService<RenderRegistry>();
}

}  // namespace platform
