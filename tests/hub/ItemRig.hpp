/*
 * Builds a scene with a hero and three item windows, so that tests can open them through their
 * toggles and read back what they show. Build() hands the save store to the caller first, then
 * creates the sound player and the windows inside the hero rig's build scope. From there the
 * toggles drive the windows, because their events are bound to PUB_Open and PUB_Close. The
 * pointers the rig keeps are null until Build() has run.
 */
#pragma once
// The three item windows on a hero scene, wired as the scene builder wires them: the item list on
// its toggle "ItemWindow" with a button, name and count per kind, Dore's shop with its alert and
// its pop-up message, the item-get window on its toggle, and the "SEAudio" player they sound through.
#include <string>
#include <vector>

#include "hub/MainGetNormalItemWindow.hpp"
#include "hub/MainItemShopWindow.hpp"
#include "hub/MainItemWindow.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/SoundPlayer.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/HeroRig.hpp"

namespace itemtest {

using herotest::AddUi;

// The object's name doubles as the window name, so one string finds both. Callers hang the
// window's children on the returned toggle's gameObject().
inline platform::WindowToggle& Toggle(platform::Scene& s, const std::string& name) {
  platform::GameObject& o = s.CreateObject(name);
  o.AddComponent<platform::RectTransform>();
  auto& toggle = o.AddComponent<platform::WindowToggle>();
  toggle.windowName = name;
  return toggle;
}

// Must stay at one address once built: the windows hold pointers to its clips and sprites, and the
// shop's message callback captures `this`.
struct ItemRig {
  herotest::HeroRig hero;
  hub::MainItemWindow* list = nullptr;
  hub::MainItemShopWindow* shop = nullptr;
  hub::MainGetNormalItemWindow* getItem = nullptr;
  platform::WindowToggle* listToggle = nullptr;
  platform::WindowToggle* shopToggle = nullptr;
  platform::WindowToggle* alert = nullptr;
  platform::WindowToggle* getToggle = nullptr;
  platform::SoundPlayer* se = nullptr;
  platform::AudioClip useSound{11, "ItemUse", std::vector<float>(64, 0.0f)};
  platform::AudioClip buySound{12, "Purchase", std::vector<float>(64, 0.0f)};
  // Heal pictures come first, then SP at HEAL_NUM and gold at HEAL_NUM + 1, hence the two extra.
  // Each has its own address, so a test can tell by pointer which one a window chose.
  std::array<platform::Sprite, hub::HEAL_NUM + 2> sprites{};
  int messages = 0;  // pop-up messages spawned

  // `stored` runs before anything wakes, as a save read at the scene's load.
  template <class F>
  void Build(testworld::TestWorld& tw, F&& stored) {
    // The callback can fill the store but not reach the windows: list, shop and the other pointers
    // are still null here.
    stored(tw.store());
    hero.Build(tw, [&](platform::Scene& s, player::MainPlayerController&) {
      platform::GameObject& audio = s.CreateObject("SEAudio");
      audio.SetTag("SEAudio");
      se = &audio.AddComponent<platform::SoundPlayer>();
      BuildList(s);
      BuildShop(s);
      BuildGetItem(s);
    });
  }
  void BuildList(platform::Scene& s) {
    listToggle = &Toggle(s, "ItemWindow");
    list = &listToggle->gameObject().AddComponent<hub::MainItemWindow>();
    // The window's own array size sets the number of rows. Row 0 gets "ItemUse0", "ItemName0" and
    // "ItemNum0", the names a test looks up.
    for (size_t i = 0; i < list->m_ItemBtn.size(); ++i) {
      const std::string n = std::to_string(i);
      list->m_ItemBtn[i] = &AddUi<platform::Button>(s, "ItemUse" + n, &listToggle->gameObject());
      list->m_ItemNameText[i] = &AddUi<platform::Text>(s, "ItemName" + n, &listToggle->gameObject());
      list->m_ItemNumText[i] = &AddUi<platform::Text>(s, "ItemNum" + n, &listToggle->gameObject());
    }
    list->m_Window = listToggle;
    list->m_UseSE = &useSound;
    listToggle->onShown.AddListener(*list, [w = list] { w->PUB_Open(); });
    listToggle->onHidden.AddListener(*list, [w = list] { w->PUB_Close(); });
  }
  void BuildShop(platform::Scene& s) {
    shopToggle = &Toggle(s, "ItemShopWindow");
    platform::GameObject& o = shopToggle->gameObject();
    shop = &o.AddComponent<hub::MainItemShopWindow>();
    for (size_t i = 0; i < shop->m_ItemBtn.size(); ++i) {
      const std::string n = std::to_string(i);
      shop->m_ItemBtn[i] = &AddUi<platform::Button>(s, "ShopItem" + n, &o);
      shop->m_ItemNameText[i] = &AddUi<platform::Text>(s, "ShopName" + n, &o);
      shop->m_ItemExpText[i] = &AddUi<platform::Text>(s, "ShopExp" + n, &o);
      shop->m_ItemGoldText[i] = &AddUi<platform::Text>(s, "ShopGold" + n, &o);
    }
    shop->m_TitleText = &AddUi<platform::Text>(s, "ShopTitle", &o);
    shop->m_MegamiNameText = &AddUi<platform::Text>(s, "Megami", &o);
    shop->m_MegamiMesText = &AddUi<platform::Text>(s, "MegamiMes", &o);
    shop->m_EasyMessageTra = &s.CreateObject("EasyMessageTra", &o);
    // Fills in the root object it is given for one message. The count goes up on each call, so a
    // test can tell a second message from one that merely stayed up.
    shop->m_EasyMessage = [this](platform::GameObject& root) {
      ++messages;
      root.SetName("EasyMessage");
      AddUi<platform::Text>(root.scene(), "EasyMessageText", &root);
    };
    // Created without a parent, so the alert is a window beside the shop and not one of its
    // children.
    alert = &Toggle(s, "ItemAlertWindow");
    shop->m_AlertWindow = alert;
    shop->m_AlertMainText = &AddUi<platform::Text>(s, "AlertText", &alert->gameObject());
    shop->m_BuySE = &buySound;
    // Only the shown event is bound; unlike the other two windows, the shop gets no call from the
    // rig when it is hidden.
    shopToggle->onShown.AddListener(*shop, [w = shop] { w->PUB_Open(); });
  }
  void BuildGetItem(platform::Scene& s) {
    getToggle = &Toggle(s, "GetNewItemWindow");
    platform::GameObject& o = getToggle->gameObject();
    getItem = &o.AddComponent<hub::MainGetNormalItemWindow>();
    getItem->m_ItemImage = &AddUi<platform::Image>(s, "ItemImage", &o);
    getItem->m_ItemNameText = &AddUi<platform::Text>(s, "GetName", &o);
    getItem->m_ItemExpText = &AddUi<platform::Text>(s, "GetExp", &o);
    for (size_t i = 0; i < getItem->m_HealItemSprite.size(); ++i) getItem->m_HealItemSprite[i] = &sprites[i];
    getItem->m_SPItemSprite[0] = &sprites[hub::HEAL_NUM];
    getItem->m_GOLDItemSprite[0] = &sprites[hub::HEAL_NUM + 1];
    getToggle->onShown.AddListener(*getItem, [w = getItem] { w->PUB_Open(); });
    getToggle->onHidden.AddListener(*getItem, [w = getItem] { w->PUB_Close(); });
  }

  player::MainPlayerController& pc() { return *hero.pc; }
  // `name` must belong to an object that carries a Text, such as "ShopGold0" for the first shop
  // row; the lookup result is used without a check.
  std::string Text(const std::string& name, testworld::TestWorld& tw) {
    return tw.scene().Find(name)->GetComponent<platform::Text>()->text();
  }
};

}  // namespace itemtest
