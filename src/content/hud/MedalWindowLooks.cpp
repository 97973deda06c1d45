/*
 * Lays out the medal windows on the canvas and wires them to the hub components that run them.
 * Each builder gets a panel and a toggle from ModalWindow, adds the hub component to the toggle's
 * object and hands it pointers to the texts and groups made here. Titles, bodies and captions
 * start empty; their wording is left to those components. The builders fill one shared
 * MedalWindowRefs as they go: the help needs the medal window's panel and the announcement needs
 * its component, so the medal window has to be built first.
 */
#include "content/hud/MedalWindowLooks.hpp"

#include <string>

#include "content/hud/HudWidgets.hpp"
#include "content/hud/MainWindows.hpp"
#include "content/ui/ButtonSounds.hpp"
#include "content/ui/Icons.hpp"
#include "content/ui/Theme.hpp"
#include "hub/MainGetNewMedalWindow.hpp"
#include "hub/MainMedalHelpWindow.hpp"
#include "hub/MainMedalWindow.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ProceduralSprites.hpp"
#include "platform/ui/RectMask.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/VerticalLayout.hpp"
#include "platform/ui/WindowToggle.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Scene;
using platform::Vec2;
using ui::Theme;
using Clicks = ::effects::ClickOnSoundEffect;

// Anchor at the parent's upper-left corner. UI y grows upward, so positions given from it run
// negative to go down the panel.
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kMedalPanel{1240, 860};
constexpr Vec2 kListSize{580, 690};
// The list spans x 40 to 620, so this leaves a gap of 40; 660 + 540 = 1200 leaves the same 40
// before the panel's right edge at 1240.
constexpr float kDetailX = 660;  // left edge of the selected medal's column
constexpr float kDetailWidth = 540;

platform::Image& MedalIcon(Scene& s, GameObject& parent, Vec2 anchor, Vec2 position, float side) {
  platform::Image& icon = hud::Box(s, "MedalIcon", parent, anchor, position, Vec2(side), hud::kWhite);
  // With the pivot in the middle, `position` is the icon's centre, not its corner.
  icon.rectTransform().pivot = Vec2(0.5f);
  icon.sprite = &ui::Icons::Of(s.world()).Get(ui::Icon::kMedal);
  icon.raycastTarget = false;
  return icon;
}

// A dark inset under text that must read against the panel.
GameObject& Inset(Scene& s, const std::string& name, GameObject& parent, Vec2 position, Vec2 size) {
  platform::Image& inset = hud::Box(s, name, parent, kTopLeft, position, size, hud::kDark);
  inset.sprite = &Theme::Sprites(s).roundedRect();
  inset.type = platform::Image::Type::kSliced;
  return inset.gameObject();
}

// Body text filling its inset: shrinks to fit, its lines spaced so that a wrapped bonus reads
// as two lines, not one smudge.
platform::Text& FittedBody(Scene& s, const std::string& name, GameObject& box, int size, float margin) {
  platform::Text& text = hud::Label(s, name, box, "", size, hud::kWhite);
  // The margin is taken off each side: the 540 x 220 type box with a margin of 20 leaves 500 x 180
  // for the text.
  text.rectTransform().Stretch(Vec2(margin), Vec2(margin));
  text.bestFit = true;
  text.minSize = 20;
  text.lineSpacing = 1.25f;
  return text;
}

// The scroll view "MedalList" > "Viewport" > "Content" the medal window fills with its entries.
void BuildList(Scene& s, GameObject& panel) {
  GameObject& list = Inset(s, "MedalList", panel, Vec2(40, -130), kListSize);
  Theme::MakeScrollList(s, list, Vec2(10), Vec2(10), platform::Color(0, 0, 0, 0), 6, 10);
}

// A themed button whose whole look dims through its canvas group.
platform::CanvasGroup& ActionButton(Scene& s, GameObject& panel, const std::string& name, float y,
                                    platform::Text*& caption, Clicks& clicks,
                                    const platform::Component& owner, platform::UiEvent<>::Listener action) {
  platform::Button& b =
      Theme::MakeButton(s, name, panel, kTopLeft, Vec2(kDetailX + 70, y), Vec2(kDetailWidth - 140, 100), "");
  // `caption` refers to the window's own field, so the window can reword the button later. The
  // child has to be named "Caption", as the lookup is dereferenced without a check.
  caption = b.gameObject().FindChild("Caption")->GetComponent<platform::Text>();
  ui::Bind(b, owner, clicks, std::move(action));
  return b.gameObject().AddComponent<platform::CanvasGroup>();
}

// Stacks the right-hand column from the top down: the icon's 170 square is centred at -230 and
// ends at -315, the box runs from -340 to -560, and the two buttons, 100 tall each, start at -600
// and -715. Making one taller means moving those below it.
void BuildDetail(Scene& s, GameObject& panel, hub::MainMedalWindow& w, Clicks& clicks) {
  MedalIcon(s, panel, kTopLeft, Vec2(kDetailX + kDetailWidth / 2, -230), 170);
  GameObject& box = Inset(s, "TypeBox", panel, Vec2(kDetailX, -340), Vec2(kDetailWidth, 220));
  w.m_TypeText = &FittedBody(s, "TypeText", box, 40, 20);
  w.SetBtn = &ActionButton(s, panel, "SetBtn", -600, w.SetBtnText, clicks, w, [&w] { w.BTN_SetMedal(); });
  w.OutBtn = &ActionButton(s, panel, "OutBtn", -715, w.OutBtnText, clicks, w, [&w] { w.BTN_OutMedal(); });
}

// Returns the window's panel.
GameObject& BuildMedal(Scene& s, GameObject& canvas, Clicks& clicks, MedalWindowRefs& r) {
  // ModalWindow writes the toggle into `r.medal`, which is null until then, so every use of it
  // must come after this call.
  GameObject& panel = ModalWindow(s, canvas, clicks, "MedalWindow", kMedalPanel, r.medal);
  auto& w = r.medal->gameObject().AddComponent<hub::MainMedalWindow>();
  w.m_FrameImg = &Theme::Sprites(s).roundedRect();
  w.m_TitleText = &hud::Text(s, "Title", panel, "", 52, hud::kGold, kTopLeft, Vec2(50, -30), Vec2(560, 80));
  BuildList(s, panel);
  BuildDetail(s, panel, w, clicks);
  r.medal->onShown.AddListener(w, [&w] { w.PUB_Open(); });
  r.medalWindow = &w;
  return panel;
}

void BuildHelp(Scene& s, GameObject& canvas, Clicks& clicks, GameObject& medalPanel, MedalWindowRefs& r) {
  GameObject& panel = ModalWindow(s, canvas, clicks, "MedalHelpWindow", Vec2(860, 680), r.help);
  auto& w = r.help->gameObject().AddComponent<hub::MainMedalHelpWindow>();
  w.m_TitleText = &hud::Text(s, "Title", panel, "", 48, hud::kGold, kTopLeft, Vec2(50, -30), Vec2(680, 80));
  w.m_TitleText->bestFit = true;
  w.m_TitleText->maxSize = 48;
  GameObject& body = Inset(s, "Body", panel, Vec2(40, -130), Vec2(780, 510));
  w.m_SubText = &FittedBody(s, "SubText", body, 36, 24);
  r.help->onShown.AddListener(w, [&w] { w.PUB_Open(); });
  // Beside the medal window's title.
  platform::Button& open = hud::RoundButton(s, "MedalHelpBtn", medalPanel, kTopLeft, Vec2(650, -70),
                                            Vec2(72, 72), hud::kPanelLight);
  hud::Label(s, "Q", open.gameObject(), "?", 48, hud::kWhite).rectTransform().Stretch();
  // The lambda copies the toggle's pointer. Capturing `r` by reference would leave it dangling,
  // because `r` is a local of BuildMedalWindows and is gone before anyone clicks.
  ui::Bind(open, *r.help, clicks, [help = r.help] { help->Show(); });
}

// Takes `r.medalWindow` as BuildMedal left it; called earlier, it would store null in m_MedalWind.
// No onShown listener is added here, unlike in the other two builders.
void BuildNewMedal(Scene& s, GameObject& canvas, Clicks& clicks, MedalWindowRefs& r) {
  GameObject& panel = ModalWindow(s, canvas, clicks, "GetNewMedalWindow", Vec2(940, 560), r.newMedal);
  auto& w = r.newMedal->gameObject().AddComponent<hub::MainGetNewMedalWindow>();
  w.m_MedalWind = r.medalWindow;
  w.m_MedalTitle =
      &hud::Text(s, "Title", panel, "", 50, hud::kGold, Vec2(0.5f, 1), Vec2(0, -40), Vec2(760, 80));
  w.m_MedalTitle->rectTransform().pivot = Vec2(0.5f, 1);
  w.m_MedalTitle->alignment = platform::TextAnchor::kMiddleCenter;
  w.m_MedalTitle->bestFit = true;
  w.m_MedalTitle->maxSize = 50;
  // Centred at x 190 with a side of 220, the icon ends at 300, clear of the text column that
  // starts at 330.
  MedalIcon(s, panel, kTopLeft, Vec2(190, -300), 220);
  w.m_MedalName =
      &hud::Text(s, "MedalName", panel, "", 52, hud::kWhite, kTopLeft, Vec2(330, -150), Vec2(570, 90));
  w.m_MedalName->bestFit = true;
  w.m_MedalName->maxSize = 52;
  GameObject& box = Inset(s, "ExpBox", panel, Vec2(330, -260), Vec2(570, 240));
  w.m_MedalExpText = &FittedBody(s, "MedalExpText", box, 40, 20);
  r.newMedalWindow = &w;
}

}  // namespace

MedalWindowRefs BuildMedalWindows(Scene& s, GameObject& canvas, Clicks& clicks) {
  MedalWindowRefs r;
  GameObject& medalPanel = BuildMedal(s, canvas, clicks, r);
  BuildHelp(s, canvas, clicks, medalPanel, r);
  BuildNewMedal(s, canvas, clicks, r);
  return r;
}

}  // namespace content
