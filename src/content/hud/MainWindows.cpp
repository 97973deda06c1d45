/*
 * Builds the main scene's windows on the HUD's canvas and returns their toggles. ModalWindow makes
 * the shared shell, a dimmed backdrop with a WindowToggle, a panel and a close button, and each
 * builder fills the panel with texts. The component that writes those texts sits beside the
 * toggle, gets pointers to them and refreshes them each time the window is shown. The menu leads
 * to the other windows through their toggles.
 */
#include "content/hud/MainWindows.hpp"

#include <string>

#include "content/hud/HintLooks.hpp"
#include "content/hud/HudWidgets.hpp"
#include "content/hud/LocalizedLabel.hpp"
#include "content/hud/MedalWindowLooks.hpp"
#include "content/ui/ButtonSounds.hpp"
#include "hub/MainMenuWindow.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/MainLogWindow.hpp"
#include "player/MainStatusWindow.hpp"

namespace content {
using platform::Vec2;
using Clicks = ::effects::ClickOnSoundEffect;

// Returns the panel, to which contents are added, and hands back the toggle through `toggle`. The
// toggle sits on the backdrop, so a component for the whole window goes on toggle->gameObject(),
// not on the panel.
platform::GameObject& ModalWindow(platform::Scene& s, platform::GameObject& canvas, Clicks& clicks,
                                  const std::string& name, Vec2 size, platform::WindowToggle*& toggle) {
  // A dimmed backdrop that takes the pointer, with the panel in the middle.
  platform::Image& dim =
      hud::Box(s, name, canvas, Vec2(0.5f), Vec2(0), Vec2(0), platform::Color(0, 0, 0, 0.45f));
  dim.rectTransform().Stretch();
  toggle = &dim.gameObject().AddComponent<platform::WindowToggle>();
  toggle->windowName = name;
  platform::GameObject& panel = hud::Panel(s, name + "Panel", dim.gameObject(), Vec2(0.5f), Vec2(0), size);
  panel.GetComponent<platform::RectTransform>()->pivot = Vec2(0.5f);
  platform::Button& close =
      hud::RoundButton(s, name + "Close", panel, Vec2(1, 1), Vec2(-40, -40), Vec2(64, 64), hud::kPanelLight);
  hud::Label(s, "X", close.gameObject(), "×", 44, hud::kWhite).rectTransform().Stretch();
  // The pointer is copied into the handler because `toggle` refers to a field of the caller's
  // refs, which may be gone by the time of a click.
  ui::Bind(close, *toggle, clicks, [t = toggle] { t->Hide(); });
  return panel;
}

namespace {

platform::Text& Line(platform::Scene& s, platform::GameObject& panel, const char* name, float y, float x,
                     Vec2 size, int fontSize, platform::Color color) {
  return hud::Text(s, name, panel, "", fontSize, color, Vec2(0, 1), Vec2(x, y), size);
}

void BuildStatus(platform::Scene& s, platform::GameObject& canvas, Clicks& clicks, MainWindowRefs& r) {
  platform::GameObject& panel = ModalWindow(s, canvas, clicks, "StatusWindow", Vec2(760, 560), r.status);
  platform::Text& title =
      hud::Text(s, "Title", panel, "", 52, hud::kGold, Vec2(0, 1), Vec2(50, -30), Vec2(500, 80));
  auto& heading = panel.AddComponent<LocalizedLabel>();
  heading.m_Text = hub::MainMenuWindow::m_status;
  heading.m_Label = &title;
  auto& w = r.status->gameObject().AddComponent<player::MainStatusWindow>();
  // A row with a null captionText has a fixed caption, the same in both languages. The others
  // start empty and hand their caption to the window component, which needs it to write the words.
  const struct {
    const char* caption;
    platform::Text** captionText;
    platform::Text** value;
  } rows[] = {{"HP", nullptr, &w.m_HPText},
              {"MP", nullptr, &w.m_MPText},
              {"", &w.m_ATKtitleText, &w.m_ATKText},
              {"", &w.m_VITtitleText, &w.m_VITText}};
  // The rows start at -140, -235, -330 and -425; the last is 80 high and ends at -505, so the 560
  // high panel has no room for a fifth.
  float y = -140;
  for (const auto& row : rows) {
    platform::Text& caption = Line(s, panel, "Caption", y, 70, Vec2(260, 80), 44, hud::kGold);
    caption.SetText(row.caption);
    if (row.captionText) *row.captionText = &caption;
    *row.value = &Line(s, panel, "Value", y, 340, Vec2(360, 80), 48, hud::kWhite);
    y -= 95;
  }
  // `w` refers to the component in the scene, not to a local object, so the capture stays good
  // after this function returns.
  r.status->onShown.AddListener(w, [&w] { w.PUB_Open(); });
}

void BuildLog(platform::Scene& s, platform::GameObject& canvas, Clicks& clicks, MainWindowRefs& r) {
  platform::GameObject& panel = ModalWindow(s, canvas, clicks, "LogWindow", Vec2(1100, 640), r.log);
  auto& w = r.log->gameObject().AddComponent<player::MainLogWindow>();
  w.m_TitleText = &Line(s, panel, "Title", -30, 50, Vec2(700, 80), 52, hud::kGold);
  const std::pair<platform::Text**, platform::Text**> rows[] = {
      {&w.m_NextEXPTitleText, &w.m_NextEXPText},
      {&w.m_TotalEXPTitleText, &w.m_TotalEXPText},
      {&w.m_DieNumTitleText, &w.m_DieNumText},
      {&w.m_KillMonsterTitleText, &w.m_KillMonsterText},
      {&w.m_MaxDamegeTitleText, &w.m_MaxDamegeText}};
  // Five rows, 92 apart, put the last at -508, ending at -584 in a panel 640 high. Values end at
  // 720 + 320 = 1040, which leaves the same margin of 60 as the captions have on the left.
  float y = -140;
  for (const auto& [caption, value] : rows) {
    *caption = &Line(s, panel, "Caption", y, 60, Vec2(640, 76), 40, hud::kGold);
    *value = &Line(s, panel, "Value", y, 720, Vec2(320, 76), 44, hud::kWhite);
    (*value)->alignment = platform::TextAnchor::kMiddleRight;
    y -= 92;
  }
  r.log->onShown.AddListener(w, [&w] { w.PUB_Open(); });
}

void BuildMenu(platform::Scene& s, platform::GameObject& canvas, Clicks& clicks, MainWindowRefs& r) {
  platform::GameObject& panel = ModalWindow(s, canvas, clicks, "MenuWindow", Vec2(640, 735), r.menu);
  auto& w = r.menu->gameObject().AddComponent<hub::MainMenuWindow>();
  w.m_TitleText = &Line(s, panel, "Title", -30, 50, Vec2(500, 80), 52, hud::kGold);
  // The table copies the toggles as they are now, so a window built later would not be reached by
  // its entry.
  const struct {
    const char* name;
    platform::Text** text;
    platform::WindowToggle* opens;
  } entries[] = {{"MedalEntry", &w.m_MedalText, r.medal},
                 {"StatusEntry", &w.m_StatusText, r.status},
                 {"LogEntry", &w.m_LogText, r.log},
                 {"ConfigEntry", &w.m_ConfigText, r.config.window}};
  // These are button centres: -180, -315, -450 and -585. With a height of 110, the gaps are 25 and
  // the last button ends at -640, inside the 735 high panel.
  float y = -180;
  for (const auto& e : entries) {
    platform::Button& b =
        hud::RoundButton(s, e.name, panel, Vec2(0.5f, 1), Vec2(0, y), Vec2(480, 110), hud::kPanelLight);
    *e.text = &hud::Label(s, "Label", b.gameObject(), "", 44, hud::kWhite);
    (*e.text)->rectTransform().Stretch();
    // Both toggles are captured by value, since `r` and `e` do not outlive the building. The menu
    // is hidden before its target is shown, so the windows do not pile up.
    ui::Bind(b, *r.menu, clicks, [menu = r.menu, target = e.opens] {
      menu->Hide();
      target->Show();
    });
    y -= 135;
  }
  r.menu->onShown.AddListener(w, [&w] { w.PUB_Open(); });
}

}  // namespace

MainWindowRefs BuildMainWindows(platform::Scene& s, platform::GameObject& canvas, Clicks& clicks) {
  MainWindowRefs r;
  BuildStatus(s, canvas, clicks, r);
  BuildLog(s, canvas, clicks, r);
  r.medal = BuildMedalWindows(s, canvas, clicks).medal;
  r.config = BuildConfigWindowLook(s, canvas, clicks);
  // Has to follow the status, log, medal and config steps, whose toggles it reads from `r`.
  BuildMenu(s, canvas, clicks, r);
  BuildHintWindow(s, canvas, clicks);
  return r;
}

}  // namespace content
