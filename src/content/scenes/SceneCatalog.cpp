#include "content/scenes/SceneCatalog.hpp"

#include "content/scenes/GalleryScene.hpp"

namespace content {

void RegisterScenes(platform::SceneRegistry& registry) {
  registry.Register("Gallery", BuildGallery);
  (void)registry;
}

}  // namespace content
