#include "content/hud/ConfigWindowLook.hpp"

#include <vector>

#include "boot/TitleManager.hpp"
#include "content/hud/LocalizedLabel.hpp"
#include "content/hud/MainWindows.hpp"
#include "content/title/TitleWidgets.hpp"
#include "content/title/TitleWindows.hpp"
#include "content/ui/ButtonSounds.hpp"
#include "hub/MainConfigWindow.hpp"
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

constexpr Vec2 kPanel{1180, 900};
constexpr Vec2 kSwitch{500, 92};

platform::Button& Switch(platform::Scene& s, const char* name, GameObject& panel, Vec2 position,
                         platform::Text*& label) {
  return TitleButton(s, name, panel, Vec2(0.5f, 1), position, kSwitch, &label);
}

void BindButtons(MainConfigWindow& w, const SettingRowsUi& rows, platform::Button& pad,
                 platform::Button& hint, platform::Button& autoMode, Clicks& clicks) {
  MainConfigWindow* c = &w;
  ui::Bind(*rows.fpsButton, w, clicks, [c] { c->BTN_Fps(); });
  ui::Bind(*rows.languageButton, w, clicks, [c] { c->BTN_Language(); });
  ui::Bind(pad, w, clicks, [c] { c->BTN_MovePad(); });
  ui::Bind(hint, w, clicks, [c] { c->BTN_Hint(); });
  ui::Bind(autoMode, w, clicks, [c] { c->BTN_Auto(); });
}

// The canvas group on the pad's visible body, which the settings fade to hide the pad.
void GiveThePadAGroup(platform::Scene& s) {
  GameObject* pad = s.Find("FixedFloatingJoystick");
  auto* stick = pad ? pad->GetComponent<player::FixedFloatingJoystick>() : nullptr;
  if (stick && stick->background) stick->background->gameObject().AddComponent<platform::CanvasGroup>();
}

}  // namespace

ConfigWindowRefs BuildConfigWindowLook(platform::Scene& s, GameObject& canvas, Clicks& clicks) {
  ConfigWindowRefs r;
  GameObject& panel = ModalWindow(s, canvas, clicks, "ConfigPanel", kPanel, r.window);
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
  constexpr float kTop = kSettingRowsBottom - 30;
  platform::Button& pad = Switch(s, "MovePadButton", panel, Vec2(-270, kTop), w.m_MovePadText);
  platform::Button& hint = Switch(s, "HintButton", panel, Vec2(270, kTop), w.m_HintText);
  platform::Button& autoMode = Switch(s, "AutoButton", panel, Vec2(0, kTop - 120), w.m_AutoText);
  BindButtons(w, rows, pad, hint, autoMode, clicks);
  r.window->onShown.AddListener(w, [c = &w] { c->PUB_Open(); });
  r.window->onHidden.AddListener(w, [c = &w] { c->PUB_Close(); });
  return r;
}

void WireConfigWindow(platform::Scene& s, const ConfigWindowRefs& config, platform::MusicPlayer& music,
                      GameObject& canvas) {
  MainConfigWindow& w = *config.settings;
  w.m_BGM = &music;
  GameObject* effects = s.Find("SEAudio");
  GameObject* clicks = s.Find("ClickSE");
  w.m_SE = effects ? effects->GetComponent<platform::SoundPlayer>() : nullptr;
  w.m_ClickSE = clicks ? clicks->GetComponent<platform::SoundPlayer>() : nullptr;
  std::vector<platform::SoundPlayer*> players;
  s.FindComponents(players, true);
  for (platform::SoundPlayer* player : players)
    if (player != w.m_SE && player != w.m_ClickSE) w.m_OtherSE.push_back(player);

  std::vector<LocalizedLabel*> labels;
  canvas.GetComponentsInChildren(labels, true);
  std::vector<platform::WindowToggle*> windows;
  canvas.GetComponentsInChildren(windows, true);
  std::erase(windows, config.window);
  // A window writes its texts as it is shown: an open one is shown again in the new language.
  w.onLanguageChanged.AddListener(w, [labels, windows] {
    for (LocalizedLabel* label : labels) label->Relabel();
    for (platform::WindowToggle* window : windows)
      if (window->isOn()) window->onShown.Invoke();
  });
}

}  // namespace content
