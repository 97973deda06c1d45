#pragma once
#include "platform/core/Scene.hpp"

namespace platform {
class WindowToggle;
}

namespace effects {
class ClickOnSoundEffect;
}

namespace ads {
class AdManager;
class MainGoldDubleWindow;
}  // namespace ads

namespace skins {
class MainSkinShopWindow;
class MainChangeSkinWindow;
class MainSkinLinenupChangeWindow;
}  // namespace skins

namespace content {

struct SkinShopRefs {
  platform::WindowToggle* shop = nullptr;        // "SkinShopWindow": Freya's shop
  platform::WindowToggle* changeSkin = nullptr;  // "ChangeSkinWindow": the wardrobe
  skins::MainSkinShopWindow* shopWindow = nullptr;
  skins::MainChangeSkinWindow* changeSkinWindow = nullptr;
  skins::MainSkinLinenupChangeWindow* lineupChange = nullptr;
  ads::MainGoldDubleWindow* goldDouble = nullptr;
  ads::AdManager* ads = nullptr;
};

// Freya's skin shop with its confirmation and alert, the wardrobe, the lineup change, the
// gold-doubling offer with its HUD button, and the ad manager, on `canvas`. The scene needs the
// hero (tag "Player") first. Every button plays `clicks`.
SkinShopRefs BuildSkinShopWindows(platform::Scene& s, platform::GameObject& canvas,
                                  ::effects::ClickOnSoundEffect& clicks);

// A developer scene: the hub with the shop open ("SkinShop") or the wardrobe open ("Wardrobe").
void BuildSkinShopShowcase(platform::Scene& s);
void BuildWardrobeShowcase(platform::Scene& s);

}  // namespace content
