/*
 * Builds the item command list, the shop with its alert and the item-get window as trees of HUD
 * widgets. Each window has a toggle, and the hub component that runs the window sits on the
 * toggle's object. The builders hand that component its buttons, texts, sprites and sounds through
 * public fields, then hook it to the toggle, so that showing the toggle runs PUB_Open.
 * BuildItemWindows returns pointers to the parts. The showcase builds the scene "Main" instead,
 * finds the same windows by name and lets a timed component open them in turn.
 */
#include "content/shop/ItemWindows.hpp"

#include <array>
#include <cassert>
#include <string>

#include "content/audio/SoundBank.hpp"
#include "content/hud/HudWidgets.hpp"
#include "content/hud/MainHud.hpp"
#include "content/hud/MainWindows.hpp"
#include "content/scenes/MainScene.hpp"
#include "content/ui/ButtonSounds.hpp"
#include "content/ui/Icons.hpp"
#include "content/ui/Theme.hpp"
#include "effects/CMN_FadeDestory.hpp"
#include "effects/ClickOnSoundEffect.hpp"
#include "hub/MainGetNormalItemWindow.hpp"
#include "hub/MainItemShopWindow.hpp"
#include "hub/MainItemWindow.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ProceduralSprites.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"

namespace content {

namespace {

using Clicks = ::effects::ClickOnSoundEffect;
using platform::GameObject;
using platform::Scene;
using platform::Vec2;

constexpr Vec2 kTopLeft{0, 1};
const platform::Color kCard{0.16f, 0.24f, 0.5f, 0.95f};

// The pictures of the healing kinds, in item order.
constexpr std::array<ui::Icon, hub::HEAL_NUM> kHealIcons{ui::Icon::kPotionSmall, ui::Icon::kPotionMedium,
                                                         ui::Icon::kPotionLarge, ui::Icon::kFlower,
                                                         ui::Icon::kJuice};

const platform::Sprite& IconOf(Scene& s, ui::Icon icon) {
  return ui::Icons::Of(s.world()).Get(icon);
}

// Box is given the anchor and position first, then the pivot moves to the middle, so `position` is
// the centre of the picture. It takes no raycasts, so a tap on a row's picture still counts for
// the row's button.
platform::Image& Picture(Scene& s, GameObject& parent, Vec2 anchor, Vec2 position, float side,
                         ui::Icon icon) {
  platform::Image& picture = hud::Box(s, "Picture", parent, anchor, position, Vec2(side), hud::kWhite);
  picture.rectTransform().pivot = Vec2(0.5f);
  picture.sprite = &IconOf(s, icon);
  picture.raycastTarget = false;
  return picture;
}

const platform::AudioClip& ClipOf(Scene& s, Sound sound) {
  return SoundBank::Of(s.world()).Clip(sound);
}

// The command list opens above the item button, its right edge on the button's, clear of the
// examine button at the bottom centre and of the tool window on the right.
constexpr float kRowHeight = 82;
constexpr float kListPadding = 10;
// With five kinds the list is 5 * 82 + 2 * 10 = 430 high. Another kind makes it grow by one row,
// upwards if the panel keeps its bottom edge.
constexpr Vec2 kListSize{400, static_cast<float>(hub::HEAL_NUM) * kRowHeight + 2 * kListPadding};

void BuildItemList(Scene& s, GameObject& layer, Clicks& clicks, ItemWindowRefs& r) {
  GameObject& list = hud::Panel(s, "ItemWindow", layer, Vec2(1, 0), Vec2(-620, 270), kListSize);
  r.itemList = &list.AddComponent<platform::WindowToggle>();
  r.itemList->windowName = "ItemWindow";
  auto& w = list.AddComponent<hub::MainItemWindow>();
  for (size_t i = 0; i < kHealIcons.size(); ++i) {
    // The middle of row i, measured down from the list's top edge: row 0 is at -10 - 41 = -51 and
    // row 4 at -10 - 328 - 41 = -379. Rows are drawn 74 high, which leaves 8 between neighbours.
    const float y = -kListPadding - kRowHeight * static_cast<float>(i) - kRowHeight / 2;
    platform::Button& row = hud::RoundButton(s, "ItemUse" + std::to_string(i), list, Vec2(0.5f, 1),
                                             Vec2(0, y), Vec2(kListSize.x - 20, kRowHeight - 8), kCard);
    // `y` is a row's middle, so the pivot has to be the middle as well, or the rows shift against
    // the list's padding.
    row.gameObject().GetComponent<platform::RectTransform>()->pivot = Vec2(0.5f);
    ui::BindClick(row, clicks);
    GameObject& c = row.gameObject();
    Picture(s, c, Vec2(0, 0.5f), Vec2(42, 0), 64, kHealIcons[i]);
    w.m_ItemBtn[i] = &row;
    // The row is 380 wide. The picture covers 10 to 74, the name 84 to 284, and the count, hung
    // from the right edge, 286 to 366. Widening one of them makes it run into its neighbour.
    w.m_ItemNameText[i] =
        &hud::FittedLine(s, "Name", c, 32, hud::kWhite, Vec2(0, 0.5f), Vec2(84, 0), Vec2(200, 60));
    w.m_ItemNameText[i]->rectTransform().pivot = Vec2(0, 0.5f);
    w.m_ItemNumText[i] =
        &hud::FittedLine(s, "Count", c, 34, hud::kWhite, Vec2(1, 0.5f), Vec2(-14, 0), Vec2(80, 60));
    w.m_ItemNumText[i]->rectTransform().pivot = Vec2(1, 0.5f);
    w.m_ItemNumText[i]->alignment = platform::TextAnchor::kMiddleRight;
  }
  w.m_Window = r.itemList;
  w.m_UseSE = &ClipOf(s, Sound::kItemUse);
  // `[&w]` refers to the component itself, not to a local of this function, so the listener stays
  // usable after the return for as long as the component lives.
  r.itemList->onShown.AddListener(w, [&w] { w.PUB_Open(); });
  r.itemList->onHidden.AddListener(w, [&w] { w.PUB_Close(); });
  r.itemWindow = &w;
}

// "Purchased!" over the shop's left column, fading away by itself.
void PurchasedMessage(GameObject& root) {
  // BuildShop stores this function in m_EasyMessage, so it runs once for each notice, on a root
  // object supplied by the caller. The label is left empty here.
  Scene& s = root.scene();
  root.AddComponent<platform::RectTransform>().sizeDelta = Vec2(440, 110);
  platform::Image& back = root.AddComponent<platform::Image>();
  back.sprite = &ui::Theme::Sprites(s).roundedRect();
  back.type = platform::Image::Type::kSliced;
  back.color = hud::kDark;
  back.raycastTarget = false;
  platform::Text& label = hud::Label(s, "EasyMessageText", root, "", 44, hud::kGold);
  label.rectTransform().Stretch();
  // The group lets taps through the whole notice, its label included, so the shop stays usable
  // while the notice fades.
  root.AddComponent<platform::CanvasGroup>().blocksRaycasts = false;
  root.AddComponent<::effects::CMN_FadeDestory>();
}

void BuildShopRow(Scene& s, GameObject& panel, Clicks& clicks, hub::MainItemShopWindow& w, size_t i) {
  // Below the closing cross in the panel's corner.
  const float y = -100 - 150 * static_cast<float>(i);
  // The pivot becomes the top-left corner below, so x = 520 is the row's left edge and `y` its
  // top. Row 0 starts at -100 and row 4 at -700, ending at -836 in a panel 900 high. The column
  // left of 490 stays free for the shopkeeper's texts.
  platform::Button& row = hud::RoundButton(s, "ShopItem" + std::to_string(i), panel, kTopLeft, Vec2(520, y),
                                           Vec2(1020, 136), kCard);
  row.gameObject().GetComponent<platform::RectTransform>()->pivot = kTopLeft;
  ui::BindClick(row, clicks);
  GameObject& c = row.gameObject();
  Picture(s, c, Vec2(0, 0.5f), Vec2(75, 0), 112, kHealIcons[i]);
  w.m_ItemBtn[i] = &row;
  w.m_ItemNameText[i] =
      &hud::FittedLine(s, "Name", c, 42, hud::kGold, kTopLeft, Vec2(150, -12), Vec2(560, 56));
  w.m_ItemExpText[i] =
      &hud::FittedLine(s, "Exp", c, 30, hud::kWhite, kTopLeft, Vec2(150, -76), Vec2(640, 50));
  // The price on a gold tag: what a tap on the row pays.
  platform::Image& tag = hud::Box(s, "PriceTag", c, Vec2(1, 0.5f), Vec2(-24, 0), Vec2(200, 92), hud::kGold);
  tag.sprite = &ui::Theme::Sprites(s).roundedRect();
  tag.type = platform::Image::Type::kSliced;
  tag.raycastTarget = false;
  w.m_ItemGoldText[i] = &hud::Label(s, "Price", tag.gameObject(), "", 44, hud::kInk);
  w.m_ItemGoldText[i]->rectTransform().Stretch();
  w.m_ItemGoldText[i]->shadow.enabled = false;
}

void BuildShop(Scene& s, GameObject& canvas, Clicks& clicks, ItemWindowRefs& r) {
  // ModalWindow puts the new toggle in r.shop, which the next line already uses, so the window has
  // to be made first.
  GameObject& panel = ModalWindow(s, canvas, clicks, "ItemShopWindow", Vec2(1640, 900), r.shop);
  auto& w = r.shop->gameObject().AddComponent<hub::MainItemShopWindow>();
  w.m_TitleText = &hud::FittedLine(s, "Title", panel, 52, hud::kGold, kTopLeft, Vec2(50, -30), Vec2(440, 80));
  w.m_MegamiNameText =
      &hud::Text(s, "Megami", panel, "", 44, hud::kGold, kTopLeft, Vec2(50, -150), Vec2(440, 70));
  w.m_MegamiMesText =
      &hud::Text(s, "MegamiMes", panel, "", 34, hud::kWhite, kTopLeft, Vec2(50, -230), Vec2(440, 240));
  w.m_MegamiMesText->alignment = platform::TextAnchor::kUpperLeft;
  Picture(s, panel, Vec2(0, 0), Vec2(270, 330), 200, ui::Icon::kBag);
  for (size_t i = 0; i < kHealIcons.size(); ++i) BuildShopRow(s, panel, clicks, w, i);
  // A point without size that marks where the notices go. x = 270 is the middle of the left
  // column, which runs from 50 to 490, and the notice is as wide as that column, 440.
  GameObject& messageAt = s.CreateObject("EasyMessageTra", &panel);
  messageAt.AddComponent<platform::RectTransform>().Place(Vec2(0), Vec2(270, 120), Vec2(0));
  w.m_EasyMessageTra = &messageAt;
  w.m_EasyMessage = PurchasedMessage;
  w.m_BuySE = &ClipOf(s, Sound::kPurchase);

  // Built after the shop on the same canvas, so it is drawn over it. Its toggle goes straight to
  // the shop's component and not into ItemWindowRefs.
  GameObject& alert = ModalWindow(s, canvas, clicks, "ItemAlertWindow", Vec2(900, 360), w.m_AlertWindow);
  w.m_AlertMainText =
      &hud::FittedLine(s, "Message", alert, 48, hud::kWhite, Vec2(0.5f), Vec2(0), Vec2(780, 120));
  w.m_AlertMainText->rectTransform().pivot = Vec2(0.5f);
  w.m_AlertMainText->alignment = platform::TextAnchor::kMiddleCenter;
  // The shop hooks only the opening. The other two windows also run PUB_Close when hidden.
  r.shop->onShown.AddListener(w, [&w] { w.PUB_Open(); });
  r.shopWindow = &w;
}

void BuildGetItem(Scene& s, GameObject& canvas, Clicks& clicks, ItemWindowRefs& r) {
  GameObject& panel = ModalWindow(s, canvas, clicks, "GetNewItemWindow", Vec2(940, 560), r.getItem);
  auto& w = r.getItem->gameObject().AddComponent<hub::MainGetNormalItemWindow>();
  // The first healing icon is only a starting picture, since Picture needs one. The component
  // keeps the image and the sprite tables below to change it per item.
  w.m_ItemImage = &Picture(s, panel, kTopLeft, Vec2(190, -290), 240, kHealIcons[0]);
  // The sprites keep the order of kHealIcons, which is the item order, so a healing item's number
  // is also its place in this table.
  for (size_t i = 0; i < kHealIcons.size(); ++i) w.m_HealItemSprite[i] = &IconOf(s, kHealIcons[i]);
  w.m_SPItemSprite[0] = &IconOf(s, ui::Icon::kKey);
  w.m_GOLDItemSprite[0] = &IconOf(s, ui::Icon::kCoinBag);
  w.m_ItemNameText =
      &hud::FittedLine(s, "ItemName", panel, 56, hud::kGold, kTopLeft, Vec2(330, -90), Vec2(520, 90));
  platform::Image& box = hud::Box(s, "ExpBox", panel, kTopLeft, Vec2(330, -200), Vec2(570, 300), hud::kDark);
  box.sprite = &ui::Theme::Sprites(s).roundedRect();
  box.type = platform::Image::Type::kSliced;
  w.m_ItemExpText = &hud::Label(s, "ItemExpText", box.gameObject(), "", 36, hud::kWhite);
  w.m_ItemExpText->rectTransform().Stretch(Vec2(20), Vec2(20));
  w.m_ItemExpText->alignment = platform::TextAnchor::kMiddleLeft;
  // Text too long for the box at size 36 is shrunk to fit, but not below 20.
  w.m_ItemExpText->bestFit = true;
  w.m_ItemExpText->minSize = 20;
  w.m_ItemExpText->maxSize = 36;
  r.getItem->onShown.AddListener(w, [&w] { w.PUB_Open(); });
  r.getItem->onHidden.AddListener(w, [&w] { w.PUB_Close(); });
  r.getItemWindow = &w;
}

// Walks the showcase through the windows, as a player's taps and chests would open them.
class ItemWindowsTour : public platform::Component {
 public:
  // Filled in by BuildItemWindowsShowcase before Start runs. itemWindow and shopWindow stay null
  // there, so the steps below must not use them.
  ItemWindowRefs windows;

  // The delays all count from Start, not from the step before, so moving one step leaves the
  // others where they are.
  void Start() override {
    windows.itemList->Show();
    Invoke(&ItemWindowsTour::ShowPotion, 2);
    Invoke(&ItemWindowsTour::ShowJuice, 4);
    Invoke(&ItemWindowsTour::ShowKey, 6);
    Invoke(&ItemWindowsTour::ShowGold, 8);
    Invoke(&ItemWindowsTour::ShowShop, 10);
  }

 private:
  // Closes the window on the last item before naming the next, so each item gets a fresh opening.
  // The tour itself never calls Show here: setting the item is what brings the window up.
  void ShowItem(int item) {
    windows.getItem->Hide();
    windows.getItemWindow->PUB_SetItemIndex(item);
  }
  void ShowPotion() { ShowItem(hub::POSION); }
  void ShowJuice() { ShowItem(hub::MAGIC_JUCE); }
  void ShowKey() { ShowItem(hub::CATHLE_KEY); }
  void ShowGold() { ShowItem(hub::GOLD_100); }
  void ShowShop() {
    windows.getItem->Hide();
    windows.itemList->Hide();
    windows.shop->Show();
  }
};

// Works only while the names passed in match those given by the builders above, and while the
// toggle sits on the object with that name.
platform::WindowToggle& BuiltWindow(Scene& s, const char* name) {
  GameObject* window = s.Find(name);
  assert(window && "the showcase builds on the scene \"Main\", which has the item windows");
  return *window->GetComponent<platform::WindowToggle>();
}

}  // namespace

// The list goes into the HUD's layer of lists, the other windows onto the canvas root, so both
// pointers in `hud` must be set. The item-get window is built last and so lies above the shop. The
// returned pointers refer to objects of the scene and are no use beyond its life.
ItemWindowRefs BuildItemWindows(Scene& s, const MainHudRefs& hud, Clicks& clicks) {
  ItemWindowRefs r;
  BuildItemList(s, *hud.lists, clicks, r);
  BuildShop(s, *hud.root, clicks, r);
  BuildGetItem(s, *hud.root, clicks, r);
  return r;
}

void BuildItemWindowsShowcase(Scene& s) {
  // Has to come first, as the lookups below search for windows that BuildMain creates.
  BuildMain(s);
  auto& tour = s.CreateObject("ItemWindowsTour").AddComponent<ItemWindowsTour>();
  tour.windows.itemList = &BuiltWindow(s, "ItemWindow");
  tour.windows.shop = &BuiltWindow(s, "ItemShopWindow");
  tour.windows.getItem = &BuiltWindow(s, "GetNewItemWindow");
  tour.windows.getItemWindow =
      tour.windows.getItem->gameObject().GetComponent<hub::MainGetNormalItemWindow>();
}

}  // namespace content
