#pragma once
#include <array>
#include <vector>

#include "boot/TextPair.hpp"
#include "platform/core/Component.hpp"
#include "skins/SkinLineup.hpp"

namespace platform {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace player {
class MainPlayerController;
}

namespace skins {

// Freya's wardrobe: every skin of the catalogue on three tabs (sword, shield, character), which
// are owned and which are worn; a tap on an owned skin puts it on the hero at once.
class MainChangeSkinWindow : public platform::Component {
 public:
  using TextPair = boot::TextPair;

  // One row of skins of one rarity; every array has one entry per skin of that (type, rarity).
  struct SKIN_UI_INFO {
    std::vector<platform::CanvasGroup*> Img;  // opacity 1 when owned, 0.7 when not
    std::vector<platform::Text*> Name;
    std::vector<platform::Text*> Rare;
    std::vector<platform::GameObject*> E;  // the worn marker
    std::vector<platform::Button*> Btn;
    std::vector<bool> Have;
  };

  static constexpr TextPair m_title{"スキン変更", "Skin Change"};
  static constexpr std::array<TextPair, 3> m_tab_str{{{"剣", "Sword"}, {"盾", "Shiled"}, {"キャラ", "Char"}}};
  static constexpr float kNotOwnedAlpha = 0.7f;

  // Set in the scene.
  std::array<SKIN_UI_INFO, RARE_NUM> m_Sword;
  std::array<SKIN_UI_INFO, RARE_NUM> m_Shiled;
  std::array<SKIN_UI_INFO, RARE_NUM> m_SP;
  std::array<platform::GameObject*, 3> m_List{};  // 0 sword, 1 shield, 2 character
  std::array<platform::Image*, 3> m_Tab{};
  std::array<platform::Text*, 3> m_TabText{};
  platform::Text* m_TitleLabel = nullptr;

  void Awake() override;

  void PUB_Open();
  void BTN_TabSword() { ShowTab(0); }
  void BTN_TabShiled() { ShowTab(1); }
  void BTN_TabSkin() { ShowTab(2); }
  void BTN_SwordListSelect(int rare, int idx) { Select(SWORD, rare, idx); }
  void BTN_ShiledListSelect(int rare, int idx) { Select(SHILED, rare, idx); }
  void BTN_SPListSelect(int rare, int idx) { Select(SP, rare, idx); }

 private:
  std::array<SKIN_UI_INFO, RARE_NUM>& Rows(int type);
  // The hero's worn (rarity, index) fields of a type.
  std::pair<int*, int*> Worn(int type) const;
  void Select(int type, int rare, int idx);
  void ShowTab(int tab);
  void SetMarker(int type, int rare, int idx, bool on);

  player::MainPlayerController* m_PlayCon = nullptr;
};

}  // namespace skins
