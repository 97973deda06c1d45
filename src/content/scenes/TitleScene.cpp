/*
 * Builds the title scene's objects first and then joins them with pointers and listeners. The
 * backdrop, audio, screen and window builders run before the controllers, and BuildTitleScene
 * copies the references they return into TitleManager and the three window controllers. Buttons
 * are then bound either to a controller's method or to a window's toggle. Showing a toggle runs
 * its onShown listeners, which call PUB_Open, so whoever opens a window needs only its toggle.
 */
#include "content/scenes/TitleScene.hpp"

#include <array>

#include "boot/TextPair.hpp"
#include "boot/TitleATTWindow.hpp"
#include "boot/TitleConfigWindow.hpp"
#include "boot/TitleInfoWindow.hpp"
#include "boot/TitleManager.hpp"
#include "content/audio/MusicBank.hpp"
#include "content/hud/HudTextStyle.hpp"
#include "content/title/TitleBackdrop.hpp"
#include "content/title/TitleScreen.hpp"
#include "content/title/TitleSwitches.hpp"
#include "content/title/TitleTemplates.hpp"
#include "content/title/TitleWindows.hpp"
#include "content/ui/ButtonSounds.hpp"
#include "content/ui/SaveFailureNoticeLook.hpp"
#include "effects/ClickOnSoundEffect.hpp"
#include "effects/Quit.hpp"
#include "platform/audio/MusicPlayer.hpp"
#include "platform/audio/SoundPlayer.hpp"
#include "platform/core/World.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"

namespace content {
namespace {

using boot::TitleManager;
using platform::GameObject;
using platform::Scene;
using Fade = ::effects::LoadPanelAnimation;

// Lends pointers to components that live on scene objects, so the struct itself can go when
// BuildTitleScene returns.
struct TitleAudio {
  platform::MusicPlayer* music = nullptr;
  platform::SoundPlayer* effects = nullptr;
  ::effects::ClickOnSoundEffect* clicks = nullptr;
};

// Has to run before the settings controller is wired, because that controller's sliders work on
// the players made here.
TitleAudio AddAudio(Scene& scene) {
  TitleAudio audio;
  GameObject& bgm = scene.CreateObject("BGM");
  audio.music = &bgm.AddComponent<platform::MusicPlayer>();
  // The player keeps only the clip's address, so the bank's clip has to outlive it.
  audio.music->clip = &MusicBank::Of(scene.world()).Clip(Music::kTitle);
  audio.music->playOnAwake = true;
  GameObject& se = scene.CreateObject("SEAudio");
  se.SetTag("SEAudio");
  audio.effects = &se.AddComponent<platform::SoundPlayer>();
  audio.clicks = &ui::AddClickSounds(scene);
  return audio;
}

}  // namespace

// The canvas comes from the title screen, so that is built before the windows placed on it. Each
// later step uses only references already returned, which is the rule to keep when moving a line.
void BuildTitleScene(Scene& scene) {
  BuildTitleBackdrop(scene);
  const TitleAudio audio = AddAudio(scene);
  TitleScreen screen = BuildTitleScreen(scene);
  GameObject& canvas = *screen.canvas;
  const ConfigWindowUi config = BuildConfigWindow(scene, canvas);
  const InfoWindowUi info = BuildInfoWindow(scene, canvas);
  const ATTWindowUi att = BuildATTWindow(scene, canvas);
  const AlertWindowUi alert = BuildAlertWindow(scene, canvas);
  const BusyWindowUi busy = BuildBusyWindow(scene, canvas);
  GameObject& anchor = BuildLoadAnchor(scene, canvas);
  scene.CreateObject("Quit").AddComponent<::effects::Quit>();

  // Created after the windows, so they are awake when it first opens one.
  auto& title = scene.CreateObject("TitleManager").AddComponent<TitleManager>();
  title.m_GameTitleText = screen.title;
  title.m_GameSubTitleText = screen.subtitle;
  title.m_GameStartText = screen.prompt;
  title.m_ConfTitleText = screen.conf;
  title.m_InfoText = screen.info;
  title.m_MailText = screen.mail;
  title.m_HosyouText = screen.hosyou;
  // These three panels are handed over as templates, not as objects already in the scene like the
  // windows. The two fades come from one builder, told apart by their direction.
  title.m_OfflinePanel = OfflinePanelTemplate();
  title.m_FadeOutImg = LoadPanelTemplate(Fade::FADE_OUT);
  title.m_FadeInImg = LoadPanelTemplate(Fade::FADE_IN);
  title.m_LoadTra = &anchor;
  title.m_LoadingPanel = busy.window.toggle;
  title.m_LoadingText = busy.label;
  title.m_AlertPanel = alert.window.toggle;
  title.m_AlertTitleText = alert.title;
  title.m_AlertMesText = alert.message;
  title.m_ATTPanel = att.window.toggle;
  // The switches are an optional service: when none is registered the pointer is null and both
  // fields keep TitleManager's own defaults.
  if (const auto* switches = scene.world().Service<TitleSwitches>()) {
    title.m_LogDispOn = switches->logDispOn;
    title.m_SkipTutorial = switches->skipTutorial;
  }

  // This controller sits on an object of its own, while the info and ATT controllers below are
  // added to their window's panel.
  auto& configWindow = scene.CreateObject("TitleConfigWindow").AddComponent<boot::TitleConfigWindow>();
  configWindow.m_BGMSlider = config.bgm;
  configWindow.m_SESlider = config.se;
  configWindow.m_GasituSlider = config.gasitu;
  configWindow.m_BGM = audio.music;
  configWindow.m_SE = audio.effects;
  // Clicks play through the SoundPlayer beside the click component, not through the "SEAudio" one,
  // so the settings window needs both.
  configWindow.m_ClickSE = audio.clicks->GetComponent<platform::SoundPlayer>();
  configWindow.m_FPSText = config.fpsLabel;
  configWindow.m_LangText = config.languageLabel;
  configWindow.m_GasituText = config.gasituLabel;
  configWindow.m_CleditText = config.creditLabel;
  // The heading and the credits follow the window's language button at once, as its labels do.
  const std::array<boot::Caption, 2> captions{
      {{config.heading, &TitleManager::m_Conf}, {config.credits, &kCredits}}};
  // The captions are copied into the lambda because it outlives this function's local array; the
  // store belongs to the world and is held by reference.
  const auto relabel = [&store = scene.world().store(), captions] { boot::WriteCaptions(captions, store); };
  config.window.toggle->onShown.AddListener(configWindow, [w = &configWindow, relabel] {
    w->PUB_Open();
    relabel();
  });
  // Of the three windows with a controller, this is the one that also acts on being hidden.
  config.window.toggle->onHidden.AddListener(configWindow, [w = &configWindow] { w->PUB_Close(); });

  auto& infoWindow = info.window.panel->AddComponent<boot::TitleInfoWindow>();
  infoWindow.m_TweetText = info.tweet;
  info.window.toggle->onShown.AddListener(infoWindow, [w = &infoWindow] { w->PUB_Open(); });
  auto& attWindow = att.window.panel->AddComponent<boot::TitleATTWindow>();
  attWindow.m_MainText = att.main;
  attWindow.m_SubText = att.sub;
  att.window.toggle->onShown.AddListener(attWindow, [w = &attWindow] { w->PUB_Open(); });

  // The button handlers run long after this function has returned, so they copy this pointer
  // instead of referring to a local.
  TitleManager* t = &title;
  ::effects::ClickOnSoundEffect& clicks = *audio.clicks;
  // The tap area's own sound is the start of the closing fade.
  screen.tapArea->onClick.AddListener(title, [t] { t->PUB_GameStart(); });
  ui::Bind(*screen.languageButton, title, clicks, [t] { t->BTN_LanguageChange(); });
  // The settings and info buttons go straight to the toggle; the onShown listeners above then do
  // the opening work.
  ui::Bind(*screen.confButton, title, clicks, [w = config.window.toggle] { w->Show(); });
  ui::Bind(*screen.infoButton, title, clicks, [w = info.window.toggle] { w->Show(); });
  ui::Bind(*screen.mailButton, title, clicks, [t] { t->BTN_sendMail(); });
  ui::Bind(*screen.hosyouButton, title, clicks, [t] { t->BTN_Hosyou(); });
  ui::Bind(*config.fpsButton, configWindow, clicks, [w = &configWindow] { w->BTN_Fps(); });
  // The language is switched first and the captions written second; the other way round they would
  // still show the old language.
  ui::Bind(*config.languageButton, configWindow, clicks, [w = &configWindow, relabel] {
    w->BTN_Language();
    relabel();
  });
  ui::Bind(*info.link, infoWindow, clicks, [w = &infoWindow] { w->BTN_Twitter(); });
  // The OK button reports to TitleManager, not to the window's own controller, which only takes
  // part in opening.
  ui::Bind(*att.ok, title, clicks, [t] { t->BTN_ATTDialog(); });
  ui::AddSaveFailureNotice(scene, canvas);
  // The text size and the outline the player chose in the game's settings.
  scene.CreateObject("TextStyle").AddComponent<HudTextStyle>().m_FromStore = true;
}

}  // namespace content
