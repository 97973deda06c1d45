#pragma once
#include "boot/TextPair.hpp"
#include "platform/core/Component.hpp"

namespace platform {
class MusicPlayer;
class Slider;
class SoundPlayer;
class SaveStore;
class Text;
class World;
}  // namespace platform

namespace boot {

// What the title's and the hub's settings windows do alike.
// The rate the frame-rate button switches to: 60 from anything below it, else 30.
int NextFrameRate(int fps);
// Makes `fps` the target frame rate and shows it as "FPS : " and the rate.
void ApplyFrameRate(platform::World& world, int fps, platform::Text& caption);
// The music, sound and quality sliders as stored ("BGM", "SE", "Gasitu").
void LoadSettingSliders(const platform::SaveStore& store, platform::Slider& bgm, platform::Slider& se,
                        platform::Slider& gasitu);
// Stores the three sliders and applies the quality as the render scale.
void StoreSettingSliders(platform::World& world, const platform::Slider& bgm, const platform::Slider& se,
                         const platform::Slider& gasitu);

class TitleManager;

// The title's settings window: frame rate, music and effect volume, picture quality, language.
// Volumes are heard while sliding and stored when the window closes.
class TitleConfigWindow : public platform::Component {
 public:
  static constexpr TextPair m_Gasitu{"画質", "quality"};
  static constexpr TextPair m_Cledit{"クレジット", "credit"};
  // The language button names the language it switches to.
  static constexpr TextPair m_LangName{"English", "日本語"};

  // Set in the scene.
  platform::Slider* m_BGMSlider = nullptr;
  platform::Slider* m_SESlider = nullptr;
  platform::Slider* m_GasituSlider = nullptr;
  platform::MusicPlayer* m_BGM = nullptr;
  platform::SoundPlayer* m_SE = nullptr;
  platform::SoundPlayer* m_ClickSE = nullptr;
  platform::Text* m_FPSText = nullptr;
  platform::Text* m_LangText = nullptr;
  platform::Text* m_GasituText = nullptr;
  platform::Text* m_CleditText = nullptr;

  void Awake() override;
  void FixedUpdate() override;

  // Bound to the window's shown and hidden events.
  void PUB_Open();
  void PUB_Close();
  void BTN_Fps();
  void BTN_Language();

 private:
  void ApplyVolumes();
  void Relabel();

  TitleManager* m_TitlMng = nullptr;
  int m_lang = JP;
  int m_fps = 60;
  bool m_open = false;
};

}  // namespace boot
