/*
 * Gives the program's scenes their names by pairing each string with the function that builds the
 * scene. The game's own scenes and the developers' galleries and showcases share the one registry.
 */
#include "content/scenes/SceneCatalog.hpp"

#include "content/ads/TrailerDirector.hpp"
#include "content/dev/GalleryScene.hpp"
#include "content/dev/IconScene.hpp"
#include "content/dev/MonsterGalleryScene.hpp"
#include "content/dev/RigGalleryScene.hpp"
#include "content/dev/UIGalleryScene.hpp"
#include "content/dev/WindowGalleryScene.hpp"
#include "content/scenes/MainScene.hpp"
#include "content/scenes/TitleScene.hpp"
#include "content/scenes/TutorialScene.hpp"
#include "content/shop/ItemWindows.hpp"
#include "content/shop/SkinShopWindows.hpp"

namespace content {

// Only passes the functions on; no scene is built by this call itself. A scene missing from this
// list cannot be found by name in the registry.
void RegisterScenes(platform::SceneRegistry& registry) {
  registry.Register("Gallery", BuildGallery);
  registry.Register("Icon", BuildIconScene);
  registry.Register("Main", BuildMain);
  registry.Register("MonsterGallery", BuildMonsterGallery);
  registry.Register("RigGallery", BuildRigGallery);
  registry.Register("UIGallery", BuildUIGallery);
  registry.Register("Title", BuildTitleScene);
  registry.Register("Trailer", BuildTrailerShowcase);
  registry.Register("Tutorial", BuildTutorial);
  // These showcases are separate from the game's own shop windows, which BuildMain makes inside
  // "Main".
  registry.Register("SkinShop", BuildSkinShopShowcase);
  registry.Register("Wardrobe", BuildWardrobeShowcase);
  registry.Register("WindowGallery", BuildWindowGallery);
  registry.Register("ItemWindows", BuildItemWindowsShowcase);
  (void)registry;
}

}  // namespace content
