/*
 * Assembles the healing window out of UI widgets and wires them to a hub::MainHealWindow
 * component. The texts are created empty; pointers to them, to the black fade and to the sound
 * clip go into the component's fields so that it can work with them. Control comes back through
 * two callbacks, BTN_Heal from the button and PUB_Open from the toggle. The order in
 * BuildHealWindow counts, because the component is added to the object behind r.toggle and the
 * alert is attached through r.window.
 */
#include "content/hub/HealWindow.hpp"

#include <string>

#include "content/audio/SoundBank.hpp"
#include "content/hud/HudWidgets.hpp"
#include "content/hud/MainWindows.hpp"
#include "content/scenes/MainTravel.hpp"
#include "content/ui/ButtonSounds.hpp"
#include "content/ui/Theme.hpp"
#include "hub/MainHealWindow.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ProceduralSprites.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Scene;
using platform::Vec2;

// Anchors and pivots run from 0 to 1 with y upward, so offsets from this corner go right with
// positive x and down with negative y.
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kCentre{0.5f};
const platform::Color kWater{0.55f, 0.85f, 1, 1};
const platform::Color kPool{0.1f, 0.32f, 0.55f, 1};

// A text that shrinks to its box rather than overflow it.
platform::Text& Fitted(Scene& s, GameObject& parent, const std::string& name, int size, platform::Color color,
                       Vec2 anchor, Vec2 position, Vec2 box) {
  // The floor is half the asked size, in whole numbers: a 52 text may shrink to 26 and no further.
  platform::Text& t = hud::Text(s, name, parent, "", size, color, anchor, position, box);
  t.bestFit = true;
  t.minSize = size / 2;
  t.maxSize = size;
  return t;
}

platform::Image& Rounded(Scene& s, const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position,
                         Vec2 size, platform::Color color) {
  platform::Image& box = hud::Box(s, name, parent, anchor, position, size, color);
  box.sprite = &ui::Theme::Sprites(s).roundedRect();
  box.type = platform::Image::Type::kSliced;
  // The box is only a backdrop, so it stays out of hit testing.
  box.raycastTarget = false;
  return box;
}

// Her spring under the greeting: rings of light spreading on still water.
void BuildRipples(Scene& s, GameObject& side) {
  // Widest first, so the smaller rings are laid over it; the alpha falls with width, giving 0.32,
  // 0.54 and 0.76 for 340, 230 and 120.
  const float widths[] = {340, 230, 120};
  for (const float width : widths) {
    platform::Image& ring =
        hud::Box(s, "Ripple", side, Vec2(0.5f, 0), Vec2(0, 90), Vec2(width, width * 0.3f), kWater);
    ring.rectTransform().pivot = kCentre;
    ring.sprite = &ui::Theme::Sprites(s).ring();
    ring.color.a = 1 - width / 500;
    ring.raycastTarget = false;
  }
}

// Winde's side: her name in gold over her greeting, on the spring's blue.
void BuildGoddess(Scene& s, GameObject& panel, hub::MainHealWindow& w) {
  GameObject& side = Rounded(s, "Winde", panel, kTopLeft, Vec2(40, -130), Vec2(460, 540), kPool).gameObject();
  w.m_NameText = &Fitted(s, side, "Name", 52, hud::kGold, kTopLeft, Vec2(30, -30), Vec2(400, 76));
  w.m_MesText = &Fitted(s, side, "Greeting", 40, hud::kWhite, kTopLeft, Vec2(30, -130), Vec2(400, 380));
  w.m_MesText->alignment = platform::TextAnchor::kUpperLeft;
  BuildRipples(s, side);
}

// The explanation and the one button under it.
void BuildPrayer(Scene& s, GameObject& panel, ::effects::ClickOnSoundEffect& clicks, hub::MainHealWindow& w) {
  GameObject& box =
      Rounded(s, "MainBox", panel, kTopLeft, Vec2(540, -130), Vec2(720, 340), hud::kDark).gameObject();
  w.m_MainText = &Fitted(s, box, "MainText", 44, hud::kWhite, kCentre, Vec2(0), Vec2(660, 300));
  w.m_MainText->rectTransform().pivot = kCentre;
  w.m_MainText->alignment = platform::TextAnchor::kMiddleCenter;
  platform::Button& pray =
      hud::RoundButton(s, "PrayButton", panel, kTopLeft, Vec2(900, -580), Vec2(480, 130), kWater);
  // The centre pivot makes x 900 the button's middle, which is the middle of the box above: 540
  // plus half of 720.
  pray.gameObject().GetComponent<platform::RectTransform>()->pivot = kCentre;
  ui::Bind(pray, w, clicks, [window = &w] { window->BTN_Heal(); });
  w.m_payText = &hud::Label(s, "PayText", pray.gameObject(), "", 52, hud::kInk);
  w.m_payText->rectTransform().Stretch(Vec2(16), Vec2(16));
  w.m_payText->shadow.enabled = false;
  w.m_payText->bestFit = true;
  w.m_payText->minSize = 26;
  w.m_payText->maxSize = 52;
}

// Full-screen black over the HUD: inactive and clear at rest; while it covers the screen it takes
// every tap, so nothing is pressed in the dark.
GameObject& BuildBlackFade(Scene& s) {
  platform::Image& black = hud::Box(s, "HealBlackFade", FadeLayer(s).gameObject(), kCentre, Vec2(0), Vec2(0),
                                    platform::Color(0, 0, 0, 0));
  // Box was given no size, as stretching fits the image to the fade layer instead.
  black.rectTransform().Stretch();
  black.raycastTarget = true;
  black.alphaHitTestMinimumThreshold = kCoverAlpha;
  black.gameObject().SetActive(false);
  return black.gameObject();
}

// Needs r.window set already: the toggle and the message text are written into that component at
// the end.
void BuildAlert(Scene& s, GameObject& canvas, ::effects::ClickOnSoundEffect& clicks, HealWindowRefs& r) {
  GameObject& alert = ModalWindow(s, canvas, clicks, "HealAlertWindow", Vec2(1000, 360), r.alert);
  platform::Text& text = Fitted(s, alert, "Message", 48, hud::kWhite, kCentre, Vec2(0), Vec2(860, 160));
  text.rectTransform().pivot = kCentre;
  text.alignment = platform::TextAnchor::kMiddleCenter;
  r.window->m_AlertWindow = r.alert;
  r.window->m_AlertMainText = &text;
}

}  // namespace

HealWindowRefs BuildHealWindow(Scene& s, GameObject& canvas, ::effects::ClickOnSoundEffect& clicks) {
  HealWindowRefs r;
  // ModalWindow sets r.toggle as well as returning the panel, so it has to run before the
  // component can be added.
  GameObject& panel = ModalWindow(s, canvas, clicks, "HealWindow", Vec2(1300, 760), r.toggle);
  auto& w = r.toggle->gameObject().AddComponent<hub::MainHealWindow>();
  r.window = &w;
  w.m_TitleText = &Fitted(s, panel, "Title", 60, hud::kGold, Vec2(0.5f, 1), Vec2(0, -30), Vec2(900, 84));
  w.m_TitleText->rectTransform().pivot = Vec2(0.5f, 1);
  w.m_TitleText->alignment = platform::TextAnchor::kMiddleCenter;
  BuildGoddess(s, panel, w);
  BuildPrayer(s, panel, clicks, w);
  w.m_BlackFade = &BuildBlackFade(s);
  w.m_HealSE = &SoundBank::Of(s.world()).Clip(Sound::kSpringHeal);
  BuildAlert(s, canvas, clicks, r);
  // Hooked up last, when the component's fields are filled, so PUB_Open does not meet a half-built
  // window.
  r.toggle->onShown.AddListener(w, [window = &w] { window->PUB_Open(); });
  return r;
}

}  // namespace content
