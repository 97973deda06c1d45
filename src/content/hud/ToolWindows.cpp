/*
 * Builds the magic tools' part of the HUD: the list of tool buttons, the announcement of a new
 * tool and the return orb's question. Each function creates the widgets, adds the hub component
 * that drives them, fills its pointers and has the toggle's onShown call its PUB_Open.
 * BuildToolList must run before BuildGetToolWindow, which takes the list's buttons and component
 * from the returned ToolListRefs. Both index the same icon table by tool number, so a button and
 * its announcement show the same picture.
 */
#include "content/hud/ToolWindows.hpp"

#include <string>

#include "content/hud/HudWidgets.hpp"
#include "content/hud/MainWindows.hpp"
#include "content/ui/ButtonSounds.hpp"
#include "content/ui/Icons.hpp"
#include "content/ui/Theme.hpp"
#include "hub/MainGetItemWindow.hpp"
#include "hub/MainMagicBallWindow.hpp"
#include "hub/MainMagicToolWindow.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/LayoutElement.hpp"
#include "platform/ui/ProceduralSprites.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/VerticalLayout.hpp"
#include "platform/ui/WindowToggle.hpp"

namespace content {
namespace {
using platform::GameObject;
using platform::Scene;
using platform::Vec2;
using ui::Icon;
using ui::Theme;
using Clicks = ::effects::ClickOnSoundEffect;

constexpr Vec2 kTopLeft{0, 1};
// Indexed by tool number, as is kToolButtonNames below; a change of order in one must be made in
// the other too.
constexpr std::array<Icon, hub::kToolNum> kToolIcons{Icon::kBall, Icon::kHammer, Icon::kAxe, Icon::kBow};
constexpr std::array<const char*, hub::kToolNum> kToolButtonNames{"BallBtn", "HammerBtn", "AxeBtn", "BowBtn"};
constexpr float kListPadding = 15;  // leaves the buttons tall enough to stack icon over caption
constexpr float kToolButtonHeight = 130;
constexpr float kToolSpacing = 15;
constexpr float kRaysBreath = 0.9f;  // seconds the light behind a find takes to swell, and to ebb
// The find's name: warm white, so it stands out from its description.
constexpr platform::Color kGlow{1, 0.95f, 0.7f, 1};

const platform::Sprite& IconOf(Scene& s, Icon icon) {
  return ui::Icons::Of(s.world()).Get(icon);
}

platform::Image& Picture(Scene& s, const std::string& name, GameObject& parent, Vec2 centre, float side,
                         Icon icon) {
  platform::Image& image = hud::Box(s, name, parent, kTopLeft, centre, Vec2(side), hud::kWhite);
  // The pivot is moved to the middle so that `centre` means what it says and HeldUp can put two
  // pictures of different sizes on one point.
  image.rectTransform().pivot = Vec2(0.5f);
  image.sprite = &IconOf(s, icon);
  image.raycastTarget = false;
  return image;
}

// A dark rounded inset under text that must read against the panel.
GameObject& Inset(Scene& s, const std::string& name, GameObject& parent, Vec2 position, Vec2 size) {
  platform::Image& inset = hud::Box(s, name, parent, kTopLeft, position, size, hud::kDark);
  inset.sprite = &Theme::Sprites(s).roundedRect();
  inset.type = platform::Image::Type::kSliced;
  return inset.gameObject();
}

platform::Text& FittedText(Scene& s, const std::string& name, GameObject& parent, int size,
                           platform::Color color, Vec2 position, Vec2 box) {
  platform::Text& text = hud::Text(s, name, parent, "", size, color, kTopLeft, position, box);
  text.bestFit = true;
  text.maxSize = size;
  // The type may shrink to half its size and no further: 64 goes down to 32.
  text.minSize = size / 2;
  return text;
}

// A find held up in light: rays swelling and ebbing behind, the picture in front; the picture is
// the one returned.
platform::Image& HeldUp(Scene& s, GameObject& panel, Vec2 centre, float side, Icon icon) {
  // The rays are made first so that the picture, a later sibling, is drawn over them. For a side
  // of 250 they measure 425, and about 489 at the full swell of 1.15.
  platform::Image& rays = Picture(s, "Radiance", panel, centre, side * 1.7f, Icon::kRadiance);
  platform::Tweens::Of(s.world())
      .Scale(rays, rays.transform(), 1.15f, kRaysBreath)
      .SetLoops(platform::TweenDesc::kEndless, platform::LoopType::kYoyo);
  return Picture(s, "FindImage", panel, centre, side, icon);
}

}  // namespace

// The buttons get no click action here; the caller finds them in the returned refs.
ToolListRefs BuildToolList(Scene& s, GameObject& canvas, Vec2 bottom, float width) {
  ToolListRefs r;
  // Built at its full height; the layout shrinks it to the tools found each time it opens.
  const float full =
      hub::kToolNum * kToolButtonHeight + (hub::kToolNum - 1) * kToolSpacing + 2 * kListPadding;
  GameObject& list = hud::Panel(s, "ToolWindow", canvas, Vec2(1, 0), bottom, Vec2(width, full));
  list.GetComponent<platform::RectTransform>()->pivot = Vec2(0.5f, 0);  // grows upward
  // The border is a child of the list like the buttons, so without this the layout would give it a
  // row of its own.
  list.FindChild("Border")->AddComponent<platform::LayoutElement>().ignoreLayout = true;
  auto& layout = list.AddComponent<platform::VerticalLayout>();
  layout.padding = platform::Vec4(kListPadding);
  layout.spacing = kToolSpacing;
  layout.fitHeight = true;
  r.window = &list.AddComponent<hub::MainMagicToolWindow>();
  r.toggle = &list.AddComponent<platform::WindowToggle>();
  r.toggle->windowName = "ToolWindow";
  for (size_t i = 0; i < r.buttons.size(); ++i) {
    // The position is left at zero because the layout places the buttons; the width is the list's
    // less the padding on both sides.
    const Theme::IconButton b = Theme::MakeIconButton(s, kToolButtonNames[i], list, Vec2(0.5f, 1), Vec2(0),
                                                      Vec2(width - 2 * kListPadding, kToolButtonHeight),
                                                      IconOf(s, kToolIcons[i]), "");
    r.buttons[i] = b.button;
    r.window->m_MagicToolBtn[i] = &b.button->gameObject();
    r.window->m_MagicToolText[i] = b.caption;
  }
  platform::Text& none = hud::Label(s, "NoToolText", list, "", 30, Theme::kTextDim);
  none.wrap = false;  // its own line breaks only; a long line shrinks
  none.bestFit = true;
  none.minSize = 18;
  none.maxSize = 30;
  none.rectTransform().sizeDelta = Vec2(0, 1.6f * kToolButtonHeight);
  r.window->m_NoToolText = &none;
  hub::MainMagicToolWindow* w = r.window;
  // The listeners hold a copy of the window's pointer, not a reference to `r`, which is a local
  // that ends with this function.
  r.toggle->onShown.AddListener(*w, [w] { w->PUB_Open(); });
  r.toggle->onHidden.AddListener(*w, [w] { w->PUB_Close(); });
  return r;
}

// `list` must come from BuildToolList: its buttons are dereferenced below without a check.
hub::MainGetItemWindow& BuildGetToolWindow(Scene& s, GameObject& canvas, Clicks& clicks,
                                           const ToolListRefs& list) {
  platform::WindowToggle* toggle = nullptr;
  // Fills in `toggle`, which is null up to here.
  GameObject& panel = ModalWindow(s, canvas, clicks, "GetNewMagicToolWindow", Vec2(1120, 640), toggle);
  auto& w = toggle->gameObject().AddComponent<hub::MainGetItemWindow>();
  w.m_MagicToolTitleText =
      &hud::Text(s, "Title", panel, "", 56, hud::kGold, Vec2(0.5f, 1), Vec2(0, -36), Vec2(900, 90));
  w.m_MagicToolTitleText->rectTransform().pivot = Vec2(0.5f, 1);
  w.m_MagicToolTitleText->alignment = platform::TextAnchor::kMiddleCenter;
  w.m_MagicToolTitleText->bold = true;
  w.m_MagicToolTitleText->outline.enabled = true;
  w.m_MagicToolTitleText->bestFit = true;
  w.m_MagicToolTitleText->maxSize = 56;
  w.m_MagicToolImage = &HeldUp(s, panel, Vec2(250, -350), 250, Icon::kBall);
  w.m_MagicToolNameText = &FittedText(s, "ToolName", panel, 64, kGlow, Vec2(470, -160), Vec2(600, 100));
  w.m_MagicToolNameText->bold = true;
  // The box spans x 470 to 1080 in a panel 1120 wide, and its text, 24 in from each side, gets 562
  // x 232.
  GameObject& box = Inset(s, "ToolExpBox", panel, Vec2(470, -280), Vec2(610, 280));
  w.m_MagicToolExpText = &hud::Label(s, "ToolExpText", box, "", 42, hud::kWhite);
  w.m_MagicToolExpText->rectTransform().Stretch(Vec2(24), Vec2(24));
  w.m_MagicToolExpText->bestFit = true;
  w.m_MagicToolExpText->minSize = 22;
  for (size_t i = 0; i < list.buttons.size(); ++i) {
    w.m_MagicToolBtn[i] = &list.buttons[i]->gameObject();
    w.m_MagicToolSprite[i] = &IconOf(s, kToolIcons[i]);
  }
  w.m_BagSprite = &IconOf(s, Icon::kBag);
  w.m_ToolList = list.window;
  toggle->onShown.AddListener(w, [&w] { w.PUB_Open(); });
  return w;
}

// Makes its own backdrop instead of calling ModalWindow, since the hub component has to be on the
// object before the toggle is.
hub::MainMagicBallWindow& BuildMagicBallWindow(Scene& s, GameObject& canvas, Clicks& clicks) {
  platform::Image& dim =
      hud::Box(s, "MagicBallWindow", canvas, Vec2(0.5f), Vec2(0), Vec2(0), platform::Color(0, 0, 0, 0.45f));
  // Stretched over the whole canvas, which is why the box is created with no size of its own.
  dim.rectTransform().Stretch();
  GameObject& root = dim.gameObject();
  // Before the toggle, which hides the object as it wakes: the teleport must be awake for a
  // retry after a death even if the question was never asked.
  auto& w = root.AddComponent<hub::MainMagicBallWindow>();
  auto& toggle = root.AddComponent<platform::WindowToggle>();
  toggle.windowName = "MagicBallWindow";
  GameObject& panel = hud::Panel(s, "MagicBallWindowPanel", root, Vec2(0.5f), Vec2(0), Vec2(1200, 520));
  panel.GetComponent<platform::RectTransform>()->pivot = Vec2(0.5f);
  // The returned picture is dropped: this window shows the orb and nothing else, so no one needs
  // to change it.
  HeldUp(s, panel, Vec2(165, -200), 170, Icon::kBall);
  // The question breaks its lines itself: a line too long for the box shrinks the type instead.
  w.m_MainText = &FittedText(s, "Question", panel, 44, hud::kWhite, Vec2(300, -50), Vec2(870, 300));
  w.m_MainText->wrap = false;
  w.m_MainText->alignment = platform::TextAnchor::kMiddleCenter;
  // The buttons sit at -210 and +210, 420 apart, and are 380 wide, which leaves 40 between them.
  platform::Button& ok =
      Theme::MakeButton(s, "ReturnBtn", panel, Vec2(0.5f, 0), Vec2(-210, 44), Vec2(380, 116), "");
  ok.gameObject().GetComponent<platform::Image>()->color = Theme::kActive;
  w.m_OkText = ok.gameObject().FindChild("Caption")->GetComponent<platform::Text>();
  platform::Button& ng =
      Theme::MakeButton(s, "CancelBtn", panel, Vec2(0.5f, 0), Vec2(210, 44), Vec2(380, 116), "");
  w.m_NgText = ng.gameObject().FindChild("Caption")->GetComponent<platform::Text>();
  ui::Bind(ok, w, clicks, [&w] { w.BTN_ReturnOn(); });
  // Cancelling just hides the window; the hub component is not called.
  ui::Bind(ng, toggle, clicks, [t = &toggle] { t->Hide(); });
  toggle.onShown.AddListener(w, [&w] { w.PUB_Open(); });
  return w;
}

}  // namespace content
