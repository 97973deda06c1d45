#pragma once
#include <array>

#include "boot/TextPair.hpp"
#include "hub/ITEM_TYPE.hpp"
#include "hub/MainItemStock.hpp"
#include "platform/core/Component.hpp"
#include "platform/ui/Graphic.hpp"

namespace platform {
class AudioClip;
class Button;
class SoundPlayer;
class Text;
class WindowToggle;
}  // namespace platform

namespace player {
class MainPlayerController;
}

namespace hub {

// The item command list on the main screen ("ItemWindow"): one button per healing kind with its
// count; a tap uses one, at any time, unless it would heal nothing.
class MainItemWindow : public platform::Component {
 public:
  using TextPair = boot::TextPair;
  // Restored amount by kind: minimum and upper bound (excluded).
  using HealRange = std::array<int, 2>;

  static constexpr const std::array<TextPair, HEAL_NUM>& m_ItemName = MainItemStock::kHealName;
  static constexpr std::array<HealRange, HEAL_NUM> m_HealPoint{
      {{40, 71}, {80, 151}, {200, 301}, {20, 41}, {80, 121}}};
  static constexpr platform::Color kEmptyColor{0.5f, 0.5f, 0.5f, 1};
  static constexpr platform::Color kHPColor{0, 1, 0, 1};
  static constexpr platform::Color kMPColor{0, 1, 1, 1};

  // Set in the scene, one per healing kind in item order.
  std::array<platform::Button*, HEAL_NUM> m_ItemBtn{};
  std::array<platform::Text*, HEAL_NUM> m_ItemNameText{};
  std::array<platform::Text*, HEAL_NUM> m_ItemNumText{};
  // Set in the scene: the list's own toggle and the sound of an item used.
  platform::WindowToggle* m_Window = nullptr;
  const platform::AudioClip* m_UseSE = nullptr;

  void Awake() override;

  void PUB_Open();
  void PUB_Close() { m_open = false; }
  void BTN_OpenClick();
  void BTN_HealHP(int idx) { Use(idx); }
  void BTN_HealMP(int idx) { Use(idx); }

  // The counts as the list shows them.
  const std::array<int, HEAL_NUM>& counts() const { return m_num; }
  bool isOpen() const { return m_open; }

 private:
  void Use(int idx);
  void ShowCount(int idx);

  std::array<int, HEAL_NUM> m_num{};
  player::MainPlayerController* m_PlayCon = nullptr;
  platform::SoundPlayer* m_audio = nullptr;  // "SEAudio"
  bool m_open = false;
};

}  // namespace hub
