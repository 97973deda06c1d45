#include "boot/TitleConfigWindow.hpp"

#include <string>

#include "boot/SaveKeys.hpp"
#include "boot/SaveReader.hpp"
#include "boot/TitleManager.hpp"
#include "platform/audio/MusicPlayer.hpp"
#include "platform/audio/SoundPlayer.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/core/World.hpp"
#include "platform/services/Device.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"

namespace boot {

void TitleConfigWindow::Awake() {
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
  const SaveReader saved(store());
  m_fps = saved.Int(keys::FPS, defaults::FPS_TITLE);
  platform::Device::Of(world()).SetTargetFrameRate(m_fps);
  ShowFps();
  m_BGMSlider->SetValueWithoutNotify(saved.Float(keys::BGM, defaults::BGM));
  m_SESlider->SetValueWithoutNotify(saved.Float(keys::SE, defaults::SE));
  ApplyVolumes();
  m_GasituSlider->SetValueWithoutNotify(saved.Float(keys::Gasitu, defaults::Gasitu));
}

void TitleConfigWindow::FixedUpdate() {
  if (m_open) ApplyVolumes();
}

void TitleConfigWindow::PUB_Open() {
  m_open = true;
  m_lang = StoredLanguage(store());
  Relabel();
}

void TitleConfigWindow::PUB_Close() {
  m_open = false;
  store().SetFloat(keys::BGM, m_BGMSlider->value());
  store().SetFloat(keys::SE, m_SESlider->value());
  store().SetFloat(keys::Gasitu, m_GasituSlider->value());
  platform::Device::Of(world()).SetRenderScale(m_GasituSlider->value());
}

void TitleConfigWindow::BTN_Fps() {
  m_fps = m_fps < 60 ? 60 : 30;
  platform::Device::Of(world()).SetTargetFrameRate(m_fps);
  store().SetInt(keys::FPS, m_fps);
  ShowFps();
}

void TitleConfigWindow::BTN_Language() {
  m_lang = EN - m_lang;
  store().SetInt(keys::LANG, m_lang);
  Relabel();
  m_TitlMng->PUB_TextLocalize();
}

void TitleConfigWindow::ApplyVolumes() {
  m_BGM->volume = m_BGMSlider->value();
  m_SE->volume = m_SESlider->value();
  m_ClickSE->volume = m_SESlider->value();
}

void TitleConfigWindow::ShowFps() {
  m_FPSText->SetText("FPS : " + std::to_string(m_fps));
}

void TitleConfigWindow::Relabel() {
  m_LangText->SetText(Localized(m_LangName, m_lang));
  m_GasituText->SetText(Localized(m_Gasitu, m_lang));
  m_CleditText->SetText(Localized(m_Cledit, m_lang));
}

}  // namespace boot
