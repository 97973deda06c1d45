/*
 * Runs the title's settings window and the helpers that load and store its settings. Awake finds
 * the title manager, checks the references and brings the stored values into the sliders, the
 * frame rate and the players. The buttons store their choice at once, while the sliders are
 * written only by PUB_Close; m_open limits the per-step volume update to the time in between.
 */
#include "boot/TitleConfigWindow.hpp"

#include <string>

#include "boot/SaveKeys.hpp"
#include "boot/SaveReader.hpp"
#include "boot/TitleManager.hpp"
#include "platform/audio/MusicPlayer.hpp"
#include "platform/audio/SoundPlayer.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/core/World.hpp"
#include "platform/services/Device.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"

namespace boot {

// A two-way switch for any input: 30 or 45 gives 60, while 60 or 120 gives 30.
int NextFrameRate(int fps) {
  return fps < 60 ? 60 : 30;
}

void ApplyFrameRate(platform::World& world, int fps, platform::Text& caption) {
  platform::Device::Of(world).SetTargetFrameRate(fps);
  caption.SetText("FPS : " + std::to_string(fps));
}

void LoadSettingSliders(const platform::SaveStore& store, platform::Slider& bgm, platform::Slider& se,
                        platform::Slider& gasitu) {
  // The sliders are set without notifying, so loading does not count as the player moving them.
  const SaveReader saved(store);
  bgm.SetValueWithoutNotify(saved.Float(keys::BGM, defaults::BGM));
  se.SetValueWithoutNotify(saved.Float(keys::SE, defaults::SE));
  gasitu.SetValueWithoutNotify(saved.Float(keys::Gasitu, defaults::Gasitu));
}

void StoreSettingSliders(platform::World& world, const platform::Slider& bgm, const platform::Slider& se,
                         const platform::Slider& gasitu) {
  platform::SaveStore& store = world.store();
  store.SetFloat(keys::BGM, bgm.value());
  store.SetFloat(keys::SE, se.value());
  store.SetFloat(keys::Gasitu, gasitu.value());
  // Quality reaches the device here, together with the store, and not while the slider moves.
  platform::Device::Of(world).SetRenderScale(gasitu.value());
}

void TitleConfigWindow::Awake() {
  // Looked up before the check below, because m_TitlMng is in its list and BTN_Language uses it
  // without a test.
  platform::GameObject* manager = scene().Find("TitleManager");
  m_TitlMng = manager ? manager->GetComponent<TitleManager>() : nullptr;
  platform::RequireSceneReferences(
      *this, "TitleConfigWindow",
      {VALDRUNE_SCENE_REF(m_BGMSlider), VALDRUNE_SCENE_REF(m_SESlider), VALDRUNE_SCENE_REF(m_GasituSlider),
       VALDRUNE_SCENE_REF(m_BGM), VALDRUNE_SCENE_REF(m_SE), VALDRUNE_SCENE_REF(m_ClickSE),
       VALDRUNE_SCENE_REF(m_FPSText), VALDRUNE_SCENE_REF(m_LangText), VALDRUNE_SCENE_REF(m_GasituText),
       VALDRUNE_SCENE_REF(m_CleditText),
       // Found, not set: the scene object "TitleManager".
       VALDRUNE_SCENE_REF(m_TitlMng)});
  m_fps = SaveReader(store()).Int(keys::FPS, defaults::FPS_TITLE);
  ApplyFrameRate(world(), m_fps, *m_FPSText);
  LoadSettingSliders(store(), *m_BGMSlider, *m_SESlider, *m_GasituSlider);
  // FixedUpdate skips a closed window, so the loaded volumes need this one call to reach the
  // players.
  ApplyVolumes();
}

void TitleConfigWindow::FixedUpdate() {
  if (m_open) ApplyVolumes();
}

void TitleConfigWindow::PUB_Open() {
  m_open = true;
  // Read again at each opening, since the title manager's own language button can change the
  // stored value meanwhile.
  m_lang = StoredLanguage(store());
  Relabel();
}

void TitleConfigWindow::PUB_Close() {
  m_open = false;
  StoreSettingSliders(world(), *m_BGMSlider, *m_SESlider, *m_GasituSlider);
}

void TitleConfigWindow::BTN_Fps() {
  m_fps = NextFrameRate(m_fps);
  ApplyFrameRate(world(), m_fps, *m_FPSText);
  store().SetInt(keys::FPS, m_fps);
}

void TitleConfigWindow::BTN_Language() {
  // Swaps the two indices: 1 - 0 = 1 and 1 - 1 = 0. It relies on m_lang being JP or EN.
  m_lang = EN - m_lang;
  store().SetInt(keys::LANG, m_lang);
  Relabel();
  // Must follow the store, because the title manager reads the language back from there.
  m_TitlMng->PUB_TextLocalize();
}

void TitleConfigWindow::ApplyVolumes() {
  m_BGM->volume = m_BGMSlider->value();
  m_SE->volume = m_SESlider->value();
  m_ClickSE->volume = m_SESlider->value();
}

void TitleConfigWindow::Relabel() {
  m_LangText->SetText(Localized(m_LangName, m_lang));
  m_GasituText->SetText(Localized(m_Gasitu, m_lang));
  m_CleditText->SetText(Localized(m_Cledit, m_lang));
}

}  // namespace boot
