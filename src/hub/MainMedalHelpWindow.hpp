/*
 * Pairs the fixed Japanese and English help texts with the two scene labels that PUB_Open writes
 * them to.
 */
#pragma once
#include "boot/TextPair.hpp"
#include "platform/core/Component.hpp"

namespace platform {
class Text;
}

namespace hub {

// What a monster medal is, opened from the medal window.
class MainMedalHelpWindow : public platform::Component {
 public:
  using TextPair = boot::TextPair;
  static constexpr TextPair m_title{"魔物メダルとは？", "What is a Monster Medal?"};
  // Neighbouring literals join into one string, so the closing color tag split over two of them is
  // whole at run time. Line breaks are set by hand for each language.
  static constexpr TextPair m_sub{
      "各モンスターから、\n<color=red>超低確率でドロップ</"
      "color>する\n特殊アイテムです\n\n装備することで、\n<color=red>"
      "ステータス向上など</color>の、\n特殊効果が得られます",
      "This is a special item\nthat drops from each monster\nat a <color=red>very low rate</color>.\n\nBy "
      "equipping them,\nyou can get <color=red>special effects</color>\nsuch as improved status."};

  // Set in the scene.
  platform::Text* m_TitleText = nullptr;
  platform::Text* m_SubText = nullptr;

  void Awake() override;
  void PUB_Open();
};

}  // namespace hub
