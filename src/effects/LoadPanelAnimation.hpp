#pragma once
#include <array>
#include <string_view>

#include "platform/core/Component.hpp"
#include "platform/tween/Tween.hpp"

namespace platform {
class CanvasGroup;
class Text;
}  // namespace platform

namespace effects {

// The full-screen loading panel that covers scene changes: fades by its kind and cycles the
// dots of its "LoadMes" label.
class LoadPanelAnimation : public platform::Component {
 public:
  enum FADE_TYPE { FADE_IN = 0, FADE_OUT = 1, FADE_IN_OUT = 2 };
  static constexpr std::array<std::string_view, 5> m_load_str{
      "Now Loading    ", "Now Loading.   ", "Now Loading..  ", "Now Loading... ", "Now Loading...."};
  static constexpr float mc_TextInterval = 0.2f;  // seconds of game time per loading text

  // Set in the scene.
  FADE_TYPE m_fade = FADE_IN;

  void Awake() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  platform::CanvasGroup* m_can = nullptr;
  platform::Text* m_LoadText = nullptr;
  float m_time = 0;
  int m_text_cnt = 0;
  platform::Tween tw1;
  platform::Tween tw2;
};

}  // namespace effects
