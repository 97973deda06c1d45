/*
 * Lays out the title's windows and returns their parts as plain pointers. Each window builder
 * calls ModalWindow first, since the rest hangs on the panel it returns. Texts that depend on
 * language or state are left empty for the caller to fill. Only the plain ways to close are wired
 * here, the corner crosses and the alert's OK; the other buttons and the sliders wait for the
 * caller's listeners.
 */
#include "content/title/TitleWindows.hpp"

#include "content/hud/HudWidgets.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"

namespace content {

using platform::GameObject;
using platform::Vec2;

namespace {

platform::Text& Body(platform::Scene& s, const char* name, GameObject& panel, int size, Vec2 position,
                     Vec2 box) {
  platform::Text& t = hud::Label(s, name, panel, "", size, hud::kWhite);
  // Positions count from the panel's top centre, so a lower block has a more negative y.
  RectOf(t).Place(Vec2(0.5f, 1), position, box);
  t.lineSpacing = 1.3f;
  return t;
}

platform::Text& RowLabel(platform::Scene& s, const char* name, GameObject& panel, const char* text, float y) {
  // Labels hang from the panel's left edge, while the sliders are placed from its centre line.
  platform::Text& t = hud::Text(s, name, panel, text, 40, hud::kGold, Vec2(0, 1), Vec2(70, y), Vec2(260, 70));
  return t;
}

// An "OK" button at the bottom centre of a window panel.
platform::Button& OkButton(platform::Scene& s, const char* name, GameObject& panel) {
  platform::Text* label = nullptr;
  platform::Button& ok = TitleButton(s, name, panel, Vec2(0.5f, 0), Vec2(0, 40), Vec2(280, 90), &label, 40);
  label->SetText("OK");
  return ok;
}

}  // namespace

BusyWindowUi BuildBusyWindow(platform::Scene& s, GameObject& canvas) {
  BusyWindowUi ui;
  // There is no button on this window, so it stays up until the caller hides it through the
  // toggle.
  ui.window = ModalWindow(s, "LoadingPanel", canvas, Vec2(640, 170));
  ui.label = &hud::Label(s, "LoadingText", *ui.window.panel, "", 46, hud::kWhite);
  RectOf(*ui.label).Stretch(Vec2(20), Vec2(20));
  return ui;
}

AlertWindowUi BuildAlertWindow(platform::Scene& s, GameObject& canvas) {
  AlertWindowUi ui;
  ui.window = ModalWindow(s, "AlertPanel", canvas, Vec2(980, 520));
  ui.title = &WindowHeading(s, *ui.window.panel, "");
  ui.message = &Body(s, "AlertMes", *ui.window.panel, 40, Vec2(0, -150), Vec2(860, 200));
  platform::Button& close = OkButton(s, "AlertOk", *ui.window.panel);
  platform::WindowToggle* window = ui.window.toggle;
  close.onClick.AddListener(*window, [window] { window->Hide(); });
  return ui;
}

SettingRowsUi BuildSettingRows(platform::Scene& s, GameObject& panel) {
  SettingRowsUi ui;
  RowLabel(s, "BGMLabel", panel, "BGM", -150);
  // Positions give the top edge: a label 70 high at -150 and a slider 30 high at -170 share the
  // middle line -185. The rows below repeat this in steps of 100.
  ui.bgm = &SettingSlider(s, "BGMSlider", panel, Vec2(110, -170), Vec2(620, 30));
  RowLabel(s, "SELabel", panel, "SE", -250);
  ui.se = &SettingSlider(s, "SESlider", panel, Vec2(110, -270), Vec2(620, 30));
  ui.gasituLabel = &RowLabel(s, "GasituLabel", panel, "", -350);
  ui.gasitu = &SettingSlider(s, "GasituSlider", panel, Vec2(110, -370), Vec2(620, 30));
  // Both buttons end at -460 - 92 = -552, which is kSettingRowsBottom; moving or resizing this row
  // means changing that constant too.
  ui.fpsButton =
      &TitleButton(s, "FpsButton", panel, Vec2(0.5f, 1), Vec2(-330, -460), Vec2(300, 92), &ui.fpsLabel);
  ui.languageButton =
      &TitleButton(s, "LangButton", panel, Vec2(0.5f, 1), Vec2(30, -460), Vec2(300, 92), &ui.languageLabel);
  return ui;
}

ConfigWindowUi BuildConfigWindow(platform::Scene& s, GameObject& canvas) {
  ConfigWindowUi ui;
  ui.window = ModalWindow(s, "ConfigWindow", canvas, Vec2(1180, 900));
  GameObject& panel = *ui.window.panel;
  ui.heading = &WindowHeading(s, panel, "");
  CloseButton(s, panel, *ui.window.toggle);
  // Assigns only the shared base part, so the window and heading set above stay as they are.
  static_cast<SettingRowsUi&>(ui) = BuildSettingRows(s, panel);
  ui.creditLabel = &Body(s, "CleditLabel", panel, 40, Vec2(0, -590), Vec2(600, 60));
  ui.creditLabel->color = hud::kGold;
  // This block runs from -660 to -860 and leaves 40 free at the bottom of the 900 high panel.
  ui.credits = &Body(s, "Credits", panel, 32, Vec2(0, -660), Vec2(1040, 200));
  return ui;
}

InfoWindowUi BuildInfoWindow(platform::Scene& s, GameObject& canvas) {
  InfoWindowUi ui;
  ui.window = ModalWindow(s, "InfoWindow", canvas, Vec2(900, 880));
  CloseButton(s, *ui.window.panel, *ui.window.toggle);
  ui.tweet = &Body(s, "TweetText", *ui.window.panel, 40, Vec2(0, -70), Vec2(780, 620));
  // A local is enough, as this label's text is set once here and not handed out.
  platform::Text* link = nullptr;
  ui.link =
      &TitleButton(s, "TwitterButton", *ui.window.panel, Vec2(0.5f, 0), Vec2(0, 50), Vec2(340, 96), &link);
  link->SetText("Twitter");
  return ui;
}

ATTWindowUi BuildATTWindow(platform::Scene& s, GameObject& canvas) {
  ATTWindowUi ui;
  ui.window = ModalWindow(s, "ATTWindow", canvas, Vec2(980, 640));
  ui.main = &Body(s, "ATTMain", *ui.window.panel, 46, Vec2(0, -60), Vec2(880, 260));
  ui.sub = &Body(s, "ATTSub", *ui.window.panel, 32, Vec2(0, -330), Vec2(880, 130));
  // Unlike the alert's OK, this one has no listener yet: the caller must add one that also hides
  // the window.
  ui.ok = &OkButton(s, "ATTOk", *ui.window.panel);
  return ui;
}

}  // namespace content
