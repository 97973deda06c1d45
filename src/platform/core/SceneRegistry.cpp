/*
 * Looks up a scene's builder by name, giving null when none is registered.
 */
#include "platform/core/SceneRegistry.hpp"

namespace platform {

const SceneRegistry::Builder* SceneRegistry::Find(std::string_view name) const {
  auto it = builders_.find(name);
  return it == builders_.end() ? nullptr : &it->second;
}

}  // namespace platform
