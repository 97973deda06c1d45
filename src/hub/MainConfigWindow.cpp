/*
 * Loads the stored settings when the scene starts, puts them into effect and writes them back when
 * the window closes. A button changes its member, applies it and refreshes the caption at once,
 * but most choices reach the store only in PUB_Close; frame rate and language are stored on the
 * press. While the window is open, the volume sliders are copied to the players in each physics
 * step. Text size and outline are not applied here but announced through an event, whose listeners
 * can ask LargeText() and Outline().
 */
#include "hub/MainConfigWindow.hpp"

#include "boot/SaveKeys.hpp"
#include "boot/SaveReader.hpp"
#include "boot/TitleConfigWindow.hpp"
#include "platform/audio/MusicPlayer.hpp"
#include "platform/audio/SoundPlayer.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/core/World.hpp"
#include "platform/services/Device.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "player/FixedFloatingJoystick.hpp"
#include "player/MainPlayerController.hpp"

namespace hub {
namespace {

// Null for a missing object as well as for a missing group, so one entry in Awake's reference
// check covers both cases.
platform::CanvasGroup* GroupOf(const platform::Scene& scene, std::string_view name) {
  platform::GameObject* object = scene.Find(name);
  return object ? object->GetComponent<platform::CanvasGroup>() : nullptr;
}

// The group of the pad's visible body: the touch area around it takes the thumb even while the pad
// is hidden, so a hidden pad still walks the hero.
platform::CanvasGroup* PadBodyGroup(const platform::Scene& scene) {
  platform::GameObject* pad = scene.Find("FixedFloatingJoystick");
  auto* stick = pad ? pad->GetComponent<player::FixedFloatingJoystick>() : nullptr;
  return stick && stick->background ? stick->background->gameObject().GetComponent<platform::CanvasGroup>()
                                    : nullptr;
}

// Anything stored but 1 counts as off.
int Switched(int flag) {
  return flag == 1 ? 0 : 1;
}

void Caption(platform::Text& text, const boot::TextPair& pair, int lang) {
  text.SetText(boot::Localized(pair, lang));
}

}  // namespace

void MainConfigWindow::Awake() {
  if (platform::GameObject* hero = scene().FindWithTag("Player"))
    m_PlayCon = hero->GetComponent<player::MainPlayerController>();
  m_JoystickBody = PadBodyGroup(scene());
  m_HintMes = GroupOf(scene(), "HintBar");
  // The check stands before the loading because the code below uses these pointers without testing
  // them.
  platform::RequireSceneReferences(
      *this, "MainConfigWindow",
      {VALDRUNE_SCENE_REF(m_BGMSlider), VALDRUNE_SCENE_REF(m_SESlider), VALDRUNE_SCENE_REF(m_GasituSlider),
       VALDRUNE_SCENE_REF(m_BGM), VALDRUNE_SCENE_REF(m_SE), VALDRUNE_SCENE_REF(m_ClickSE),
       VALDRUNE_SCENE_REF(m_GasituText), VALDRUNE_SCENE_REF(m_MovePadText), VALDRUNE_SCENE_REF(m_HintText),
       VALDRUNE_SCENE_REF(m_FPSText), VALDRUNE_SCENE_REF(m_LangText), VALDRUNE_SCENE_REF(m_AutoText),
       VALDRUNE_SCENE_REF(m_TextSizeText), VALDRUNE_SCENE_REF(m_OutlineText),
       VALDRUNE_SCENE_REF(m_BindingsText),
       // Found, not set: the pad and the hint bar by their names, the hero by his tag.
       VALDRUNE_SCENE_REF(m_JoystickBody), VALDRUNE_SCENE_REF(m_HintMes), VALDRUNE_SCENE_REF(m_PlayCon)});
  const boot::SaveReader saved(store());
  m_fps = saved.Int(boot::keys::FPS, boot::defaults::FPS_MAIN);
  boot::ApplyFrameRate(world(), m_fps, *m_FPSText);
  boot::LoadSettingSliders(store(), *m_BGMSlider, *m_SESlider, *m_GasituSlider);
  // Needs the sliders loaded on the line before, since the volumes are read from them and not from
  // the store.
  ApplyVolumes();
  // The quality chosen in an earlier run holds from the start, not only once the window closes.
  platform::Device::Of(world()).SetRenderScale(m_GasituSlider->value());
  m_pad = saved.Int(boot::keys::PAD, boot::defaults::PAD);
  ApplyPad();
  m_hint = saved.Int(boot::keys::HINT, boot::defaults::HINT);
  ApplyHint();
  m_auto = saved.Int(boot::keys::AUTO, boot::defaults::AUTO) == 1;
  m_PlayCon->PUB_SetAutoMode(m_auto);
  m_lang = boot::StoredLanguage(store());
  m_textSize = saved.Int(boot::keys::TextSize, boot::defaults::TextSize);
  m_outline = saved.Int(boot::keys::Outline, boot::defaults::Outline);
  // Comes after the loads because the captions depend on the language and on the state of each
  // switch.
  Relabel();
  onTextStyleChanged.Invoke();
}

void MainConfigWindow::FixedUpdate() {
  // Polling lets the player hear a volume change while still dragging the slider.
  if (m_open) ApplyVolumes();
}

void MainConfigWindow::PUB_Open() {
  m_open = true;
  Relabel();
}

void MainConfigWindow::PUB_Close() {
  m_open = false;
  // FixedUpdate has just stopped following the sliders, so a move made since its last step would
  // otherwise be stored but not heard.
  ApplyVolumes();
  // A moved quality slider waits for this point, as only the volumes are followed while the window
  // is open.
  boot::StoreSettingSliders(world(), *m_BGMSlider, *m_SESlider, *m_GasituSlider);
  platform::SaveStore& st = store();
  // The frame rate is absent from this list because BTN_Fps has already stored it.
  st.SetInt(boot::keys::LANG, m_lang);
  st.SetInt(boot::keys::PAD, m_pad);
  st.SetInt(boot::keys::HINT, m_hint);
  st.SetInt(boot::keys::AUTO, m_auto ? 1 : 0);
  st.SetInt(boot::keys::TextSize, m_textSize);
  st.SetInt(boot::keys::Outline, m_outline);
}

void MainConfigWindow::BTN_Fps() {
  m_fps = boot::NextFrameRate(m_fps);
  boot::ApplyFrameRate(world(), m_fps, *m_FPSText);
  store().SetInt(boot::keys::FPS, m_fps);
}

void MainConfigWindow::BTN_Language() {
  // Swaps the two languages as long as JP is 0: EN - 0 gives EN, and EN - EN gives 0.
  m_lang = boot::EN - m_lang;
  // Stored at once: the labels and windows that follow read the stored language.
  store().SetInt(boot::keys::LANG, m_lang);
  Relabel();
  // Raised last, when both m_lang and the store hold the new language.
  onLanguageChanged.Invoke();
}

void MainConfigWindow::BTN_MovePad() {
  m_pad = Switched(m_pad);
  ApplyPad();
  Relabel();
}

void MainConfigWindow::BTN_Hint() {
  m_hint = Switched(m_hint);
  ApplyHint();
  Relabel();
}

void MainConfigWindow::BTN_Auto() {
  // The hero switches mode on the press, while the store gets the choice in PUB_Close.
  m_auto = !m_auto;
  m_PlayCon->PUB_SetAutoMode(m_auto);
  Relabel();
}

void MainConfigWindow::BTN_TextSize() {
  // Swaps 0 and 1, and must precede the event so that a listener asking LargeText() gets the new
  // size.
  m_textSize = 1 - m_textSize;
  onTextStyleChanged.Invoke();
  Relabel();
}

void MainConfigWindow::BTN_Outline() {
  m_outline = 1 - m_outline;
  onTextStyleChanged.Invoke();
  Relabel();
}

void MainConfigWindow::ApplyVolumes() {
  m_BGM->volume = m_BGMSlider->value();
  const float se = m_SESlider->value();
  m_SE->volume = se;
  m_ClickSE->volume = se;
  // Entries are used without a null test, so the scene must not leave gaps in this list.
  for (platform::SoundPlayer* player : m_OtherSE) player->volume = se;
}

void MainConfigWindow::ApplyPad() {
  m_JoystickBody->alpha = m_pad == 1 ? 1.0f : 0.0f;
}

void MainConfigWindow::ApplyHint() {
  // Only the alpha changes; the bar's object is not switched off, so its components go on running
  // unseen.
  m_HintMes->alpha = m_hint == 1 ? 1.0f : 0.0f;
}

// Rewrites the whole set, whichever setting changed, so callers need not track what is stale. The
// tests for 1 must match those in ApplyPad and ApplyHint, or a caption would contradict the
// screen. The frame-rate text is left to boot::ApplyFrameRate, which is handed it.
void MainConfigWindow::Relabel() {
  Caption(*m_GasituText, m_Gasitu, m_lang);
  Caption(*m_MovePadText, m_pad == 1 ? m_MovePadOn : m_MovePadOff, m_lang);
  Caption(*m_HintText, m_hint == 1 ? m_HintOn : m_HintOff, m_lang);
  Caption(*m_AutoText, m_auto ? m_AutoOn : m_AutoOff, m_lang);
  Caption(*m_LangText, m_LangName, m_lang);
  Caption(*m_TextSizeText, LargeText() ? m_TextSizeLarge : m_TextSizeNormal, m_lang);
  Caption(*m_OutlineText, Outline() ? m_OutlineOn : m_OutlineOff, m_lang);
  Caption(*m_BindingsText, m_Bindings, m_lang);
}

}  // namespace hub
