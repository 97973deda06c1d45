#include "content/scenes/SceneCatalog.hpp"

#include "content/scenes/GalleryScene.hpp"
#include "content/scenes/IconScene.hpp"
#include "content/scenes/MainScene.hpp"
#include "content/scenes/RigGalleryScene.hpp"
#include "content/scenes/TitleScene.hpp"
#include "content/scenes/UIGalleryScene.hpp"
#include "content/scenes/WindowGalleryScene.hpp"

namespace content {

void RegisterScenes(platform::SceneRegistry& registry) {
  registry.Register("Gallery", BuildGallery);
  registry.Register("Icon", BuildIconScene);
  registry.Register("Main", BuildMain);
  registry.Register("RigGallery", BuildRigGallery);
  registry.Register("UIGallery", BuildUIGallery);
  registry.Register("Title", BuildTitleScene);
  registry.Register("WindowGallery", BuildWindowGallery);
  (void)registry;
}

}  // namespace content
