#pragma once
#include <array>

#include "boot/SaveKeys.hpp"
#include "boot/TextPair.hpp"
#include "hub/ITEM_TYPE.hpp"
#include "hub/MainItemStock.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Scene.hpp"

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

// Dore's item shop in the hub ("ItemShopWindow"): each tap of a kind's button buys one, within the
// hero's gold and the carrying limit.
class MainItemShopWindow : public platform::Component {
 public:
  using TextPair = boot::TextPair;

  static constexpr TextPair m_Title{"アイテムショップ", "ITEM Shop"};
  static constexpr const std::array<TextPair, HEAL_NUM>& m_ItemName = MainItemStock::kHealName;
  static constexpr const std::array<TextPair, HEAL_NUM>& m_ItemExp = MainItemStock::kHealExp;
  static constexpr std::array<int, HEAL_NUM> m_ItemGold{60, 100, 200, 80, 150};
  static constexpr TextPair m_MegamiName{"ヴィーネ", "Dore"};
  static constexpr TextPair m_MegamiMes{"お布施で何を求めますか？", "What do you want from the offering?"};
  static constexpr TextPair m_EasyMes{"購入しました！", "Purchased!"};
  static constexpr TextPair m_AlertGold{"ゴールドが足りていません!", "Not enough GOLD!"};
  static constexpr TextPair m_AlertHave{"これ以上持てません!", "I can't hold it any longer!"};

  // Set in the scene, one per healing kind in item order.
  std::array<platform::Button*, HEAL_NUM> m_ItemBtn{};
  std::array<platform::Text*, HEAL_NUM> m_ItemNameText{};
  std::array<platform::Text*, HEAL_NUM> m_ItemExpText{};
  std::array<platform::Text*, HEAL_NUM> m_ItemGoldText{};
  // Set in the scene.
  platform::Text* m_TitleText = nullptr;
  platform::Text* m_MegamiNameText = nullptr;
  platform::Text* m_MegamiMesText = nullptr;
  platform::Template m_EasyMessage;  // a short pop-up whose first child holds a text
  platform::GameObject* m_EasyMessageTra = nullptr;
  platform::WindowToggle* m_AlertWindow = nullptr;
  platform::Text* m_AlertMainText = nullptr;
  const platform::AudioClip* m_BuySE = nullptr;

  void Awake() override;

  void PUB_Open();
  void BTN_GetItem(int i);

 private:
  void Alert(const TextPair& text);
  void ShowPurchased();

  int m_Have = boot::defaults::ItemHave;
  int m_lang = boot::JP;
  player::MainPlayerController* m_PlayCon = nullptr;
  platform::SoundPlayer* m_audio = nullptr;  // "SEAudio"
};

}  // namespace hub
