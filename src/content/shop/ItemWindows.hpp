#pragma once
#include "platform/core/Scene.hpp"

namespace platform {
class WindowToggle;
}

namespace effects {
class ClickOnSoundEffect;
}

namespace hub {
class MainItemWindow;
class MainItemShopWindow;
class MainGetNormalItemWindow;
}  // namespace hub

namespace content {

struct ItemWindowRefs {
  platform::WindowToggle* itemList = nullptr;  // "ItemWindow": the HUD's item command list
  platform::WindowToggle* shop = nullptr;      // "ItemShopWindow": Dore's shop
  platform::WindowToggle* getItem = nullptr;   // "GetNewItemWindow": what an ordinary chest held
  hub::MainItemWindow* itemWindow = nullptr;
  hub::MainItemShopWindow* shopWindow = nullptr;
  hub::MainGetNormalItemWindow* getItemWindow = nullptr;
};

struct MainHudRefs;

// The item command list above the HUD's item button, in the HUD's layer of lists; Dore's shop with
// its alert and the item-get window on the HUD canvas. The scene needs the hero (tag "Player") and
// the sound player "SEAudio" first. Every button plays `clicks`.
ItemWindowRefs BuildItemWindows(platform::Scene& s, const MainHudRefs& hud,
                                ::effects::ClickOnSoundEffect& clicks);

// A developer scene ("ItemWindows"): the hub, where the item list opens at once, the item-get
// window then shows a potion (2 s), a magic juice (4 s), a small key (6 s) and 100 G (8 s), and
// Dore's shop opens at 10 s.
void BuildItemWindowsShowcase(platform::Scene& s);

}  // namespace content
