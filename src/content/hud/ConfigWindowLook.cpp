/*
 * Builds the settings window and the page of bindings on the HUD canvas, then joins them to the
 * rest of the scene in a second pass. BuildConfigWindowLook creates the widgets, hands pointers to
 * them to the two settings components and binds the buttons; showing or hiding a window then
 * drives its component's PUB_Open and PUB_Close. WireConfigWindow takes the refs of the first pass
 * and searches the scene once for sound players, labels and windows, so it must run after all of
 * these exist.
 */
#include "content/hud/ConfigWindowLook.hpp"

#include <vector>

#include "boot/TitleManager.hpp"
#include "content/hud/HudTextStyle.hpp"
#include "content/hud/HudWidgets.hpp"
#include "content/hud/LocalizedLabel.hpp"
#include "content/hud/MainWindows.hpp"
#include "content/title/TitleWidgets.hpp"
#include "content/title/TitleWindows.hpp"
#include "content/ui/ButtonSounds.hpp"
#include "hub/MainConfigWindow.hpp"
#include "hub/MainKeyConfigWindow.hpp"
#include "platform/audio/SoundPlayer.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/FixedFloatingJoystick.hpp"

namespace content {
namespace {
using platform::GameObject;
using platform::Vec2;
using Clicks = ::effects::ClickOnSoundEffect;
using hub::MainConfigWindow;

constexpr Vec2 kPanel{1180, 1010};
// The two columns of switches stand 540 apart (x -270 and 270), so a width of 500 leaves 40
// between them.
constexpr Vec2 kSwitch{500, 92};
// With switches 92 high this leaves 28 between rows.
constexpr float kRowStep = 120;
constexpr Vec2 kBindingsPanel{1400, 1060};
constexpr float kBindingsTop = -145;
constexpr float kBindingRow = 50;
// Four less than kBindingRow, so the buttons of neighbouring rows do not touch.
constexpr float kBindingCellHeight = 46;

// The label is passed on by address, so the caller's own field is filled in and the settings
// component can rewrite the caption later.
platform::Button& Switch(platform::Scene& s, const char* name, GameObject& panel, Vec2 position,
                         platform::Text*& label) {
  return TitleButton(s, name, panel, Vec2(0.5f, 1), position, kSwitch, &label);
}

// Carries the buttons from BuildSwitches to the code that binds them. The bindings button is bound
// apart from the others, because the page it shows is built later.
struct Switches {
  platform::Button* pad = nullptr;
  platform::Button* hint = nullptr;
  platform::Button* autoMode = nullptr;
  platform::Button* textSize = nullptr;
  platform::Button* outline = nullptr;
  platform::Button* bindings = nullptr;
};

Switches BuildSwitches(platform::Scene& s, GameObject& panel, MainConfigWindow& w) {
  // Everything hangs off the bottom of the shared setting rows: the three rows of switches lie at
  // kTop, kTop - 120 and kTop - 240, so they move along if the rows above grow.
  constexpr float kTop = kSettingRowsBottom - 30;
  Switches b;
  b.pad = &Switch(s, "MovePadButton", panel, Vec2(-270, kTop), w.m_MovePadText);
  b.hint = &Switch(s, "HintButton", panel, Vec2(270, kTop), w.m_HintText);
  b.autoMode = &Switch(s, "AutoButton", panel, Vec2(-270, kTop - kRowStep), w.m_AutoText);
  b.textSize = &Switch(s, "TextSizeButton", panel, Vec2(270, kTop - kRowStep), w.m_TextSizeText);
  b.outline = &Switch(s, "OutlineButton", panel, Vec2(-270, kTop - 2 * kRowStep), w.m_OutlineText);
  b.bindings = &Switch(s, "BindingsButton", panel, Vec2(270, kTop - 2 * kRowStep), w.m_BindingsText);
  return b;
}

// The handlers run long after this call has returned, so they capture the component pointer by
// value; a reference to the local c would dangle.
void BindButtons(MainConfigWindow& w, const SettingRowsUi& rows, const Switches& b, Clicks& clicks) {
  MainConfigWindow* c = &w;
  ui::Bind(*rows.fpsButton, w, clicks, [c] { c->BTN_Fps(); });
  ui::Bind(*rows.languageButton, w, clicks, [c] { c->BTN_Language(); });
  ui::Bind(*b.pad, w, clicks, [c] { c->BTN_MovePad(); });
  ui::Bind(*b.hint, w, clicks, [c] { c->BTN_Hint(); });
  ui::Bind(*b.autoMode, w, clicks, [c] { c->BTN_Auto(); });
  ui::Bind(*b.textSize, w, clicks, [c] { c->BTN_TextSize(); });
  ui::Bind(*b.outline, w, clicks, [c] { c->BTN_Outline(); });
}

platform::Text& Cell(platform::Scene& s, const char* name, GameObject& panel, float x, float y, float width) {
  platform::Text& t =
      hud::Text(s, name, panel, "", 34, hud::kGold, Vec2(0, 1), Vec2(x, y), Vec2(width, kBindingCellHeight));
  // A long name must stay on its one line, or it would run into the row 50 units below; best fit
  // shrinks it from 34 down to 16 instead.
  t.wrap = false;
  t.bestFit = true;
  t.maxSize = 34;
  t.minSize = 16;
  return t;
}

// One row per action: its name, then a button for its key and one for its pad button, named after
// the action ("KeyFight", "PadFight").
void BuildBindingRows(platform::Scene& s, GameObject& panel, hub::MainKeyConfigWindow& w, Clicks& clicks) {
  // The loop index is both the InputAction value and the slot in the text arrays, so the actions
  // listed here must be numbered from 0 to kActions - 1 without gaps.
  for (int n = 0; n < hub::MainKeyConfigWindow::kActions; ++n) {
    const auto action = static_cast<platform::InputAction>(n);
    const std::string name(platform::InputActionName(action));
    // Positions count down from the panel's top edge: row 0 lies at -145, row 3 at -295.
    const float y = kBindingsTop - static_cast<float>(n) * kBindingRow;
    const auto i = static_cast<size_t>(n);
    w.m_NameTexts[i] = &Cell(s, "Name", panel, 80, y, 520);
    w.m_NameTexts[i]->color = hud::kWhite;
    // The columns start at 80, 640 and 1060; with widths of 520, 380 and 260 that leaves 40
    // between them and 80 free at the right of the 1400 wide panel.
    platform::Button& key = TitleButton(s, "Key" + name, panel, Vec2(0, 1), Vec2(640, y),
                                        Vec2(380, kBindingCellHeight), &w.m_KeyTexts[i], 32);
    platform::Button& pad = TitleButton(s, "Pad" + name, panel, Vec2(0, 1), Vec2(1060, y),
                                        Vec2(260, kBindingCellHeight), &w.m_PadTexts[i], 32);
    // The action is captured by value, so each button keeps the one of its own row.
    ui::Bind(key, w, clicks, [c = &w, action] { c->BTN_Key(action); });
    ui::Bind(pad, w, clicks, [c = &w, action] { c->BTN_Pad(action); });
  }
}

// The page of key and pad bindings, over the settings window it is opened from.
void BuildBindingsPage(platform::Scene& s, GameObject& canvas, Clicks& clicks, ConfigWindowRefs& r) {
  // ModalWindow fills in r.bindingsWindow, which the listeners at the end of this method use
  // without a check.
  GameObject& panel = ModalWindow(s, canvas, clicks, "KeyConfigWindow", kBindingsPanel, r.bindingsWindow);
  auto& w = s.CreateObject("KeyConfig").AddComponent<hub::MainKeyConfigWindow>();
  r.bindings = &w;
  w.m_TitleText = &hud::Text(s, "Title", panel, "", 52, hud::kGold, Vec2(0, 1), Vec2(60, -24), Vec2(900, 70));
  // The headings repeat the x and width of the key and pad columns in BuildBindingRows; change
  // them together.
  w.m_KeyHeadingText = &Cell(s, "KeyHeading", panel, 640, -96, 380);
  w.m_KeyHeadingText->alignment = platform::TextAnchor::kMiddleCenter;
  w.m_PadHeadingText = &Cell(s, "PadHeading", panel, 1060, -96, 260);
  w.m_PadHeadingText->alignment = platform::TextAnchor::kMiddleCenter;
  BuildBindingRows(s, panel, w, clicks);
  // The status line takes the place of one more row after the last. Each added action pushes it
  // down by 50, while the panel's height and the reset button at its foot stay put, so check
  // kBindingsPanel then.
  const float statusY = kBindingsTop - static_cast<float>(hub::MainKeyConfigWindow::kActions) * kBindingRow;
  w.m_StatusText = &Cell(s, "BindingStatus", panel, 80, statusY, 1240);
  w.m_StatusText->color = hud::kWhite;
  w.m_StatusText->alignment = platform::TextAnchor::kMiddleCenter;
  platform::Button& reset =
      TitleButton(s, "BindingsReset", panel, Vec2(0.5f, 0), Vec2(0, 20), Vec2(520, 80), &w.m_ResetText, 36);
  ui::Bind(reset, w, clicks, [c = &w] { c->BTN_Reset(); });
  r.bindingsWindow->onShown.AddListener(w, [c = &w] { c->PUB_Open(); });
  r.bindingsWindow->onHidden.AddListener(w, [c = &w] { c->PUB_Close(); });
}

// The canvas group on the pad's visible body, which the settings fade to hide the pad.
void GiveThePadAGroup(platform::Scene& s) {
  // The joystick has to be in the scene already. If the object, its component or its background is
  // absent, no group is added and nothing is reported.
  GameObject* pad = s.Find("FixedFloatingJoystick");
  auto* stick = pad ? pad->GetComponent<player::FixedFloatingJoystick>() : nullptr;
  if (stick && stick->background) stick->background->gameObject().AddComponent<platform::CanvasGroup>();
}

}  // namespace

ConfigWindowRefs BuildConfigWindowLook(platform::Scene& s, GameObject& canvas, Clicks& clicks) {
  ConfigWindowRefs r;
  GameObject& panel = ModalWindow(s, canvas, clicks, "ConfigPanel", kPanel, r.window);
  // The heading is created empty and paired with its text here; as a child of the canvas it is
  // among the labels that WireConfigWindow relabels on a change of language.
  auto& heading = panel.AddComponent<LocalizedLabel>();
  heading.m_Text = boot::TitleManager::m_Conf;
  heading.m_Label = &WindowHeading(s, panel, "");
  const SettingRowsUi rows = BuildSettingRows(s, panel);

  GiveThePadAGroup(s);
  auto& w = s.CreateObject("ConfigWindow").AddComponent<MainConfigWindow>();
  r.settings = &w;
  w.m_BGMSlider = rows.bgm;
  w.m_SESlider = rows.se;
  w.m_GasituSlider = rows.gasitu;
  w.m_GasituText = rows.gasituLabel;
  w.m_FPSText = rows.fpsLabel;
  w.m_LangText = rows.languageLabel;
  // BuildSwitches also fills the component's caption pointers, and its result is needed by
  // BindButtons, so it comes first.
  const Switches switches = BuildSwitches(s, panel, w);
  BindButtons(w, rows, switches, clicks);
  BuildBindingsPage(s, canvas, clicks, r);
  // Only possible after BuildBindingsPage, since r.bindingsWindow is null until then. The pointer
  // itself is captured because r is a local that is gone when the click comes.
  ui::Bind(*switches.bindings, *r.bindingsWindow, clicks, [page = r.bindingsWindow] { page->Show(); });
  r.window->onShown.AddListener(w, [c = &w] { c->PUB_Open(); });
  r.window->onHidden.AddListener(w, [c = &w] { c->PUB_Close(); });
  return r;
}

// Expects the refs returned by BuildConfigWindowLook and is meant to run once: a second call would
// append the same players to m_OtherSE again and add the listeners twice.
void WireConfigWindow(platform::Scene& s, const ConfigWindowRefs& config, platform::MusicPlayer& music,
                      GameObject& canvas) {
  MainConfigWindow& w = *config.settings;
  w.m_BGM = &music;
  GameObject* effects = s.Find("SEAudio");
  GameObject* clicks = s.Find("ClickSE");
  // A missing object or component leaves the pointer null.
  w.m_SE = effects ? effects->GetComponent<platform::SoundPlayer>() : nullptr;
  w.m_ClickSE = clicks ? clicks->GetComponent<platform::SoundPlayer>() : nullptr;
  std::vector<platform::SoundPlayer*> players;
  s.FindComponents(players, true);
  // The two players with a field of their own are kept out, so no player is listed twice.
  for (platform::SoundPlayer* player : players)
    if (player != w.m_SE && player != w.m_ClickSE) w.m_OtherSE.push_back(player);

  std::vector<LocalizedLabel*> labels;
  canvas.GetComponentsInChildren(labels, true);
  std::vector<platform::WindowToggle*> windows;
  canvas.GetComponentsInChildren(windows, true);
  // The settings window is left out because its onShown runs PUB_Open, which would otherwise be
  // called again from within its own change of language.
  std::erase(windows, config.window);
  // On an object of its own: the HUD canvas is switched off at times, the style must go on.
  auto& style = s.CreateObject("TextStyle").AddComponent<HudTextStyle>();
  // HudTextStyle::Awake requires this reference unless m_FromStore is set.
  style.m_Settings = &w;
  w.onTextStyleChanged.AddListener(style, [st = &style] { st->PUB_Restyle(); });
  // A window writes its texts as it is shown: an open one is shown again in the new language.
  w.onLanguageChanged.AddListener(w, [labels, windows] {
    for (LocalizedLabel* label : labels) label->Relabel();
    for (platform::WindowToggle* window : windows)
      if (window->isOn()) window->onShown.Invoke();
  });
}

}  // namespace content
