/*
 * Builds the skin shop with its confirmations, the wardrobe, the lineup-change window and the
 * gold-doubling button with its offer, and creates the ad manager. Each builder fills the public
 * fields of a window component with widgets and hooks PUB_Open to the window's toggle. The
 * builders share a SkinShopRefs, and some read what earlier ones put there, so their order in
 * BuildSkinShopWindows matters. Buttons that lead from one window to another are bound at the end,
 * when both sides exist. The showcases build the scene "Main" and open one of its windows after
 * trying to sign in.
 */
#include "content/shop/SkinShopWindows.hpp"

#include <array>
#include <cassert>
#include <span>
#include <string>
#include <vector>

#include "ads/AdManager.hpp"
#include "ads/MainGoldDubleWindow.hpp"
#include "boot/SaveKeys.hpp"
#include "content/hud/HudWidgets.hpp"
#include "content/scenes/MainScene.hpp"
#include "content/ui/ButtonSounds.hpp"
#include "content/ui/Icons.hpp"
#include "effects/ClickOnSoundEffect.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/services/BackendClient.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "skins/MainChangeSkinWindow.hpp"
#include "skins/MainSkinLinenupChangeWindow.hpp"
#include "skins/MainSkinShopWindow.hpp"

namespace content {

namespace {

using Clicks = ::effects::ClickOnSoundEffect;
using platform::GameObject;
using platform::Vec2;
using skins::RARE_NUM;

const platform::Color kDim{0, 0, 0, 0.45f};
const platform::Color kCard{0.16f, 0.24f, 0.5f, 0.95f};
const platform::Color kSold{0.85f, 0.2f, 0.25f, 0.9f};

// A window toggle on a dimmed backdrop, with its panel in the middle and, when `closable`, a
// closing cross. The panel is returned; the toggle through `toggle`.
GameObject& Window(platform::Scene& s, GameObject& parent, Clicks& clicks, const std::string& name, Vec2 size,
                   platform::WindowToggle*& toggle, bool closable = true) {
  // The backdrop, not the panel, carries the plain `name` and the toggle. BuiltWindow relies on
  // this when it looks a window up. Stretching makes the backdrop cover its parent, so the parent
  // has to fill the screen for the dimming to do so.
  platform::Image& dim = hud::Box(s, name, parent, Vec2(0.5f), Vec2(0), Vec2(0), kDim);
  dim.rectTransform().Stretch();
  toggle = &dim.gameObject().AddComponent<platform::WindowToggle>();
  toggle->windowName = name;
  GameObject& panel = hud::Panel(s, name + "Panel", dim.gameObject(), Vec2(0.5f), Vec2(0), size);
  panel.GetComponent<platform::RectTransform>()->pivot = Vec2(0.5f);
  if (closable) {
    platform::Button& close = hud::RoundButton(s, name + "Close", panel, Vec2(1, 1), Vec2(-40, -40),
                                               Vec2(64, 64), hud::kPanelLight);
    hud::Label(s, "X", close.gameObject(), "×", 44, hud::kWhite).rectTransform().Stretch();
    // `t` copies the pointer. `toggle` is a reference to the caller's variable, often a field of a
    // local SkinShopRefs, which is gone by the time someone taps the cross.
    ui::Bind(close, *toggle, clicks, [t = toggle] { t->Hide(); });
  }
  return panel;
}

// A wide button with a centred label, which the window fills in.
platform::Button& LabelledButton(platform::Scene& s, GameObject& panel, const std::string& name, Vec2 anchor,
                                 Vec2 position, Vec2 size, platform::Text*& label) {
  // The button is returned and its label comes back through `label`. Callers pass a field of their
  // window component there, so the component can write the caption later.
  platform::Button& b = hud::RoundButton(s, name, panel, anchor, position, size, hud::kPanelLight);
  label = &hud::Label(s, "Label", b.gameObject(), "", 40, hud::kWhite);
  label->rectTransform().Stretch();
  return b;
}

platform::Text& Centred(platform::Scene& s, GameObject& parent, const std::string& name, int size,
                        platform::Color color, Vec2 anchor, Vec2 position, Vec2 box) {
  platform::Text& t = hud::Text(s, name, parent, "", size, color, anchor, position, box);
  t.alignment = platform::TextAnchor::kMiddleCenter;
  return t;
}

// A short notice that removes itself, as the ad manager shows them.
void Notice(GameObject& root) {
  platform::Scene& s = root.scene();
  auto& rect = root.AddComponent<platform::RectTransform>();
  rect.sizeDelta = Vec2(1100, 200);
  auto& back = root.AddComponent<platform::Image>();
  back.color = hud::kDark;
  Centred(s, root, "NoticeText", 40, hud::kWhite, Vec2(0.5f), Vec2(0), Vec2(1060, 180));
  // The removal is scheduled while the notice is being built, so whoever shows it has nothing to
  // clean up.
  s.Destroy(root, 3.0f);
}

void BuildSlots(platform::Scene& s, GameObject& panel, skins::MainSkinShopWindow& w) {
  for (size_t i = 0; i < 3; ++i) {
    // Gives -160, 220 and 600: three cards centred on 220 rather than on the panel's middle, which
    // keeps the left column free for the texts. The step of 380 against a width of 340 leaves 40
    // between cards. The main message and the network error use the same 220.
    const float x = -380.0f + 380.0f * static_cast<float>(i) + 220.0f;
    platform::Button& card = hud::RoundButton(s, "SkinSlot" + std::to_string(i), panel, Vec2(0.5f),
                                              Vec2(x, -10), Vec2(340, 440), kCard);
    GameObject& c = card.gameObject();
    // The same card is handed over twice, as an object and as a button. No click is bound here;
    // the window component receives the buttons through m_Btn.
    w.m_ShopButton[i] = &c;
    w.m_Btn[i] = &card;
    w.m_SkinRareText[i] = &Centred(s, c, "Rare", 36, hud::kWhite, Vec2(0.5f, 1), Vec2(0, -40), Vec2(320, 60));
    w.m_SkinImg[i] = &hud::Box(s, "Picture", c, Vec2(0.5f), Vec2(0, 40), Vec2(180, 180), hud::kWhite);
    w.m_SkinImg[i]->rectTransform().pivot = Vec2(0.5f);
    w.m_SkinNameText[i] = &Centred(s, c, "Name", 34, hud::kWhite, Vec2(0.5f, 0), Vec2(0, 120), Vec2(320, 60));
    w.m_SkinGoldText[i] = &Centred(s, c, "Price", 40, hud::kGold, Vec2(0.5f, 0), Vec2(0, 50), Vec2(320, 60));
    // Made after the picture and centred on the same point, so the banner lies across it. Its text
    // is a child, so switching the banner's object on or off takes the text along.
    platform::Image& sold = hud::Box(s, "Bought", c, Vec2(0.5f), Vec2(0, 40), Vec2(300, 80), kSold);
    sold.rectTransform().pivot = Vec2(0.5f);
    w.m_KounyuZumiObj[i] = &sold.gameObject();
    w.m_KounyuZumiText[i] =
        &Centred(s, sold.gameObject(), "BoughtText", 40, hud::kWhite, Vec2(0.5f), Vec2(0), Vec2(300, 80));
  }
}

// The slots' pictures: the painted icon of the skin's type for every skin of that type.
class SkinPictures : public platform::Component {
 public:
  // Owns the pointer rows that the spans in m_SkinSprites look into. It sits on the shop window's
  // own object so that the rows last as long as the window does. The sprites themselves belong to
  // ui::Icons.
  std::array<std::vector<const platform::Sprite*>, skins::SKIN_TYPE_NUM> byType;
};

void AddPictures(platform::Scene& s, skins::MainSkinShopWindow& w) {
  auto& pictures = w.gameObject().AddComponent<SkinPictures>();
  const ui::Icons& icons = ui::Icons::Of(s.world());
  // Filled by type constant, so the pictures stay right even if the order of the constants
  // changes. A new type needs its own line here, or it gets the icon whose value is zero.
  std::array<ui::Icon, skins::SKIN_TYPE_NUM> icon{};
  icon[skins::SP] = ui::Icon::kStar;
  icon[skins::SWORD] = ui::Icon::kSword;
  icon[skins::SHILED] = ui::Icon::kShield;
  for (int type = 0; type < skins::SKIN_TYPE_NUM; ++type) {
    auto& row = pictures.byType[static_cast<size_t>(type)];
    // Grows the row to the largest count among the rarities. With counts of 4, 6 and 3 the row
    // ends up 6 long, every entry pointing to the same icon.
    for (int rare = 0; rare < RARE_NUM; ++rare) {
      const auto count = static_cast<size_t>(skins::SkinLineup::Count(type, rare));
      if (row.size() < count) row.resize(count, &icons.Get(icon[static_cast<size_t>(type)]));
    }
    // A second loop on purpose: resize may move the vector's storage, which would leave spans
    // taken earlier pointing at freed memory. Each rarity then gets the front part of the shared
    // row, 4, 6 and 3 entries in the example. Nothing may resize a row after this.
    for (int rare = 0; rare < RARE_NUM; ++rare)
      w.m_SkinSprites[static_cast<size_t>(type)][static_cast<size_t>(rare)] =
          std::span<const platform::Sprite* const>(row).first(
              static_cast<size_t>(skins::SkinLineup::Count(type, rare)));
  }
}

void BuildConfirmations(platform::Scene& s, GameObject& canvas, Clicks& clicks,
                        skins::MainSkinShopWindow& w) {
  // Made without a closing cross, so the two buttons below are the ways out that this builder
  // offers.
  GameObject& result = Window(s, canvas, clicks, "SkinResultWindow", Vec2(900, 420), w.m_ResultWindow, false);
  w.m_ResultMainText =
      &Centred(s, result, "Message", 44, hud::kWhite, Vec2(0.5f, 1), Vec2(0, -120), Vec2(820, 120));
  platform::Button& ok =
      LabelledButton(s, result, "ResultOk", Vec2(0.5f, 0), Vec2(-200, 90), Vec2(300, 100), w.m_ResultOkText);
  // Confirming only calls the shop's component, which holds the purchase logic. Nothing here hides
  // the window.
  ui::Bind(ok, w, clicks, [shop = &w] { shop->BTN_ResultWindowPurches(); });
  platform::Button& ng =
      LabelledButton(s, result, "ResultNg", Vec2(0.5f, 0), Vec2(200, 90), Vec2(300, 100), w.m_ResultNgText);
  // Declining just hides the window. The pointer is copied when the button is bound, so Window
  // must already have set m_ResultWindow.
  ui::Bind(ng, w, clicks, [t = w.m_ResultWindow] { t->Hide(); });

  // Comes after the confirmation on the same canvas, so it is drawn above it if both are open.
  GameObject& alert = Window(s, canvas, clicks, "SkinAlertWindow", Vec2(900, 360), w.m_AlertWindow);
  w.m_AlertMainText = &Centred(s, alert, "Message", 44, hud::kWhite, Vec2(0.5f), Vec2(0), Vec2(820, 120));
}

// The shop's two buttons that open other windows, bound once those exist.
struct ShopButtons {
  platform::Button* change = nullptr;
  platform::Button* wardrobe = nullptr;
};

ShopButtons BuildShop(platform::Scene& s, GameObject& canvas, Clicks& clicks, SkinShopRefs& r) {
  // Window sets r.shop, which the next line needs in order to put the component on the toggle's
  // object.
  GameObject& panel = Window(s, canvas, clicks, "SkinShopWindow", Vec2(1640, 900), r.shop);
  auto& w = r.shop->gameObject().AddComponent<skins::MainSkinShopWindow>();
  w.m_TitleText = &hud::Text(s, "Title", panel, "", 52, hud::kGold, Vec2(0, 1), Vec2(50, -30), Vec2(700, 80));
  w.m_MegamiNameText =
      &hud::Text(s, "Megami", panel, "", 44, hud::kGold, Vec2(0, 1), Vec2(50, -150), Vec2(360, 70));
  // Wide enough for each of Freya's lines, so none breaks in the middle.
  w.m_MegamiMesText =
      &hud::Text(s, "MegamiMes", panel, "", 28, hud::kWhite, Vec2(0, 1), Vec2(50, -230), Vec2(440, 300));
  w.m_MainMesText =
      &Centred(s, panel, "MainMes", 44, hud::kWhite, Vec2(0.5f, 1), Vec2(220, -130), Vec2(900, 70));
  BuildSlots(s, panel, w);
  AddPictures(s, w);
  w.m_NetWorkErrorText =
      &Centred(s, panel, "NetWorkError", 64, kSold, Vec2(0.5f), Vec2(220, 0), Vec2(900, 120));
  // The text's own object, so switching it off hides the message. It lies over the middle of the
  // three slots.
  w.m_NetWorkErrorObj = &w.m_NetWorkErrorText->gameObject();
  ShopButtons buttons;
  buttons.change =
      &LabelledButton(s, panel, "ChangeBtn", Vec2(0, 0), Vec2(250, 90), Vec2(360, 100), w.m_ChangeBtnText);
  w.m_ChangeBtnObj = &buttons.change->gameObject();
  buttons.wardrobe =
      &LabelledButton(s, panel, "SkinBtn", Vec2(1, 0), Vec2(-260, 90), Vec2(440, 100), w.m_SkinBtnText);
  // These go on the canvas and not inside the panel, after the shop, so their backdrops dim the
  // whole shop as well.
  BuildConfirmations(s, canvas, clicks, w);
  r.shop->onShown.AddListener(w, [&w] { w.PUB_Open(); });
  r.shopWindow = &w;
  return buttons;
}

void BuildRow(platform::Scene& s, GameObject& list, skins::MainChangeSkinWindow::SKIN_UI_INFO& row, int type,
              int rare) {
  // One line of cells per rarity: rarity 0 at -70, rarity 1 at -220, rarity 2 at -370. Cells are
  // 130 high, so 20 stays free between lines.
  const float y = -70.0f - 150.0f * static_cast<float>(rare);
  // Each pass adds one entry to Btn, Img, Name, Rare and E, so the same index means the same skin
  // in all five. Keep them in step when changing the loop, and run this once per row, since it
  // appends.
  for (int i = 0; i < skins::SkinLineup::Count(type, rare); ++i) {
    const float x = 60.0f + 300.0f * static_cast<float>(i);
    // `x` steps by 300 and cells are 280 wide, leaving 20 between them. The 140 added to it is
    // half a cell. The key in the name tells the cells apart by type, rarity and index.
    platform::Button& cell = hud::RoundButton(s, "Cell" + skins::SkinLineup::OwnedKey(type, rare, i), list,
                                              Vec2(0, 1), Vec2(x + 140, y), Vec2(280, 130), kCard);
    GameObject& c = cell.gameObject();
    row.Btn.push_back(&cell);
    // Despite the field's name this is a CanvasGroup, not an image: its alpha fades the cell
    // together with its texts and marker.
    row.Img.push_back(&c.AddComponent<platform::CanvasGroup>());
    // The worn marker sits in the corner above the name, clear of the longest one.
    row.Name.push_back(&Centred(s, c, "Name", 30, hud::kWhite, Vec2(0.5f), Vec2(0, 0), Vec2(270, 50)));
    row.Rare.push_back(&Centred(s, c, "Rare", 24, hud::kGold, Vec2(0.5f), Vec2(0, -42), Vec2(270, 40)));
    platform::Image& worn = hud::Box(s, "E", c, Vec2(0, 1), Vec2(4, -4), Vec2(34, 34), hud::kGold);
    hud::Label(s, "EText", worn.gameObject(), "E", 26, hud::kInk).rectTransform().Stretch();
    row.E.push_back(&worn.gameObject());
  }
}

void BuildWardrobe(platform::Scene& s, GameObject& canvas, Clicks& clicks, SkinShopRefs& r) {
  GameObject& panel = Window(s, canvas, clicks, "ChangeSkinWindow", Vec2(1640, 900), r.changeSkin);
  auto& w = r.changeSkin->gameObject().AddComponent<skins::MainChangeSkinWindow>();
  w.m_TitleLabel =
      &hud::Text(s, "Title", panel, "", 52, hud::kGold, Vec2(0, 1), Vec2(50, -30), Vec2(600, 80));
  // The order of the tabs. The click handler below and the starting list rely on it too: 0 is
  // swords, 1 shields, 2 SP.
  const int types[] = {skins::SWORD, skins::SHILED, skins::SP};
  for (size_t t = 0; t < 3; ++t) {
    platform::Button& tab =
        LabelledButton(s, panel, "Tab" + std::to_string(t), Vec2(0, 1),
                       Vec2(820 + 260 * static_cast<float>(t), -70), Vec2(240, 84), w.m_TabText[t]);
    // The window gets the tab's image rather than its button, so what it can change through m_Tab
    // is the look. The click is bound below.
    w.m_Tab[t] = tab.gameObject().GetComponent<platform::Image>();
    w.m_TabText[t]->color = hud::kInk;
    GameObject& list = s.CreateObject("List" + std::to_string(t), &panel);
    auto& rect = list.AddComponent<platform::RectTransform>();
    rect.Stretch(Vec2(0), Vec2(0, 130));  // below the title and the tabs
    // Only the sword list starts out active. The three lists fill the same area and would
    // otherwise overlap.
    list.SetActive(t == 0);
    w.m_List[t] = &list;
    // Has to be a reference: BuildRow appends to the component's own rows, and a copy would be
    // lost at the end of the pass.
    auto& rows = types[t] == skins::SWORD ? w.m_Sword : types[t] == skins::SHILED ? w.m_Shiled : w.m_SP;
    for (int rare = 0; rare < RARE_NUM; ++rare)
      BuildRow(s, list, rows[static_cast<size_t>(rare)], types[t], rare);
    // The handler keeps this reference and its own copy of `t`, because the loop variable no
    // longer exists when a tab is tapped.
    const platform::Ref<skins::MainChangeSkinWindow> self(&w);
    ui::Bind(tab, w, clicks, [self, t] {
      if (t == 0) self->BTN_TabSword();
      if (t == 1) self->BTN_TabShiled();
      if (t == 2) self->BTN_TabSkin();
    });
  }
  r.changeSkin->onShown.AddListener(w, [&w] { w.PUB_Open(); });
  r.changeSkinWindow = &w;
}

void BuildLineupChange(platform::Scene& s, GameObject& canvas, Clicks& clicks, SkinShopRefs& r) {
  // Unlike in the shop and the wardrobe, the component sits on a holder above the toggle's object
  // and reaches the toggle through m_Window. The holder is stretched over the canvas because the
  // backdrop inside can only cover its parent.
  GameObject& holder = s.CreateObject("SkinLinenupChangeWindow", &canvas);
  holder.AddComponent<platform::RectTransform>().Stretch();
  auto& w = holder.AddComponent<skins::MainSkinLinenupChangeWindow>();
  GameObject& panel = Window(s, holder, clicks, "SkinLinenupChange", Vec2(980, 520), w.m_Window);
  w.m_MainMesText =
      &Centred(s, panel, "Message", 40, hud::kWhite, Vec2(0.5f, 1), Vec2(0, -120), Vec2(900, 140));
  w.m_CntMesText = &Centred(s, panel, "Count", 44, hud::kWhite, Vec2(0.5f), Vec2(0, -40), Vec2(600, 70));
  // Gets its click in BuildSkinShopWindows, since it belongs to the ad manager and not to this
  // window.
  w.m_OkBtn =
      &LabelledButton(s, panel, "Change", Vec2(0.5f, 0), Vec2(-210, 90), Vec2(340, 100), w.m_OkBtnText);
  w.m_OkBtnText->color = hud::kInk;  // the window tints this button white, or grey when spent
  w.m_OkBtnImg = w.m_OkBtn->gameObject().GetComponent<platform::Image>();
  platform::Button& cancel =
      LabelledButton(s, panel, "Cancel", Vec2(0.5f, 0), Vec2(210, 90), Vec2(340, 100), w.m_CancelBtnText);
  ui::Bind(cancel, w, clicks, [t = w.m_Window] { t->Hide(); });
  // Needs BuildShop to have run, or the pointer passed on is still null.
  w.m_SkinShopWin = r.shopWindow;
  w.m_Window->onShown.AddListener(w, [&w] { w.PUB_Open(); });
  r.lineupChange = &w;
}

void BuildGoldDouble(platform::Scene& s, GameObject& canvas, Clicks& clicks, SkinShopRefs& r) {
  GameObject& holder = s.CreateObject("GoldDobuleWindow", &canvas);
  holder.AddComponent<platform::RectTransform>().Stretch();
  auto& w = holder.AddComponent<ads::MainGoldDubleWindow>();
  // The HUD's button: the countdown while doubling runs, " x2" otherwise.
  platform::Button& hudButton = hud::RoundButton(s, "GoldDoubleButton", holder, Vec2(0.5f, 1),
                                                 Vec2(-300, -60), Vec2(180, 80), hud::kGold);
  w.m_TimeText =
      &hud::Label(s, "Time", hudButton.gameObject(), ads::MainGoldDubleWindow::kIdleLabel, 40, hud::kInk);
  w.m_TimeText->rectTransform().Stretch();
  // Goes through the component instead of showing m_Window directly, so the component decides what
  // a tap does, for instance while doubling is running.
  ui::Bind(hudButton, w, clicks, [&w] { w.BTN_ClickOpen(); });
  GameObject& panel = Window(s, holder, clicks, "GoldDoubleOffer", Vec2(980, 600), w.m_Window);
  w.m_MainText = &Centred(s, panel, "Message", 38, hud::kWhite, Vec2(0.5f, 1), Vec2(0, -150), Vec2(900, 300));
  platform::Button& yes =
      LabelledButton(s, panel, "Yes", Vec2(0.5f, 0), Vec2(-210, 90), Vec2(340, 100), w.m_OkBtnText);
  platform::Button& no =
      LabelledButton(s, panel, "No", Vec2(0.5f, 0), Vec2(210, 90), Vec2(340, 100), w.m_NgBtnText);
  ui::Bind(no, w, clicks, [t = w.m_Window] { t->Hide(); });
  w.m_Window->onShown.AddListener(w, [&w] { w.PUB_Open(); });
  r.goldDouble = &w;

  auto& ads = s.CreateObject("AdManager").AddComponent<ads::AdManager>();
  // The shipped provider is the game's own trailer: nothing to keep away from test builds.
  ads.TEST_MODE = false;
  ads.AndroidRewardedId = "trailer";
  // The canvas and the Notice function go together: one is the place for the manager's views, the
  // other builds its short message.
  ads.m_ViewTra = &canvas;
  ads.m_LoadMes = Notice;
  // Bound last because the handler needs the ad manager, which is created only after the offer's
  // buttons. Unlike "No", it does not hide the offer here.
  ui::Bind(yes, ads, clicks, [a = &ads] { a->BTN_Gold(); });
  r.ads = &ads;
}

// Opens a window once the scene is awake, as a player's tap would (its opening code runs). The
// showcase skips the title, so it signs in with the stored account itself, as the title would.
class OpenOnStart : public platform::Component {
 public:
  // Set right after AddComponent by the showcases, and must not be null when Start runs.
  platform::WindowToggle* m_Window = nullptr;
  // Every path ends in showing the window. Without a stored account, or when already signed in, it
  // opens at once; otherwise it waits for the answer to the sign-in.
  void Start() override {
    auto& backend = platform::BackendClient::Of(world());
    const std::string id = store().GetString(boot::keys::CUSTOM_ID_SAVE_KEY);
    if (id.empty() || backend.IsClientLoggedIn()) return m_Window->Show();
    // The answer may arrive after the window is gone. The handler therefore holds a Ref, checks it
    // before use, and does not capture this component.
    const platform::Ref<platform::WindowToggle> window(m_Window);
    const auto open = [window] {
      if (window) window->Show();
    };
    // Success and failure both open the window, so the showcase still works without a connection.
    backend.LoginWithCustomID(
        id, false, [open](const platform::BackendClient::LoginResult&) { open(); },
        [open](const platform::BackendClient::Error&) { open(); });
  }
};

// The scene "Main" builds the shop's windows; the showcase only opens one of them.
platform::WindowToggle& BuiltWindow(platform::Scene& s, const char* name) {
  // Finds the backdrop that Window named, which also holds the toggle. The panel inside it has
  // "Panel" added to its name and has no toggle.
  GameObject* window = s.Find(name);
  assert(window && "the showcase builds on the scene \"Main\", which has Freya's windows");
  return *window->GetComponent<platform::WindowToggle>();
}

}  // namespace

SkinShopRefs BuildSkinShopWindows(platform::Scene& s, GameObject& canvas, Clicks& clicks) {
  SkinShopRefs r;
  BuildGoldDouble(s, canvas, clicks, r);  // first: its HUD button stays below the windows
  // Runs before BuildLineupChange, which reads r.shopWindow. The two buttons it returns have no
  // click yet.
  const ShopButtons buttons = BuildShop(s, canvas, clicks, r);
  BuildWardrobe(s, canvas, clicks, r);
  BuildLineupChange(s, canvas, clicks, r);
  // The handlers copy the pointers they need, because `r` is a local that is returned by value.
  // These bindings must stay below all four builders, as they join windows made by different ones.
  ui::Bind(*buttons.change, *r.shopWindow, clicks, [t = r.lineupChange->m_Window] { t->Show(); });
  ui::Bind(*buttons.wardrobe, *r.shopWindow, clicks, [t = r.changeSkin] { t->Show(); });
  ui::Bind(*r.lineupChange->m_OkBtn, *r.ads, clicks, [a = r.ads] { a->BTN_SkinChange(); });
  return r;
}

void BuildSkinShopShowcase(platform::Scene& s) {
  BuildMain(s);
  // BuildMain has to run first so that the window can be found. The component gets its window
  // here, before Start opens it.
  s.CreateObject("OpenShop").AddComponent<OpenOnStart>().m_Window = &BuiltWindow(s, "SkinShopWindow");
}

void BuildWardrobeShowcase(platform::Scene& s) {
  BuildMain(s);
  // Opens the wardrobe directly, without passing through the shop's button.
  s.CreateObject("OpenWardrobe").AddComponent<OpenOnStart>().m_Window = &BuiltWindow(s, "ChangeSkinWindow");
}

}  // namespace content
