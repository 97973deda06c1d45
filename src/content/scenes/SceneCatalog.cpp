#include "content/scenes/SceneCatalog.hpp"

namespace content {

void RegisterScenes(platform::SceneRegistry& registry) { (void)registry; }

}  // namespace content
