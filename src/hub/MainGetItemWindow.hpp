#pragma once
#include <array>

#include "boot/TextPair.hpp"
#include "hub/TOOL_TYPE.hpp"
#include "platform/core/Component.hpp"

namespace platform {
class GameObject;
class Image;
class Text;
struct Sprite;
}  // namespace platform

namespace hub {

class MainMagicToolWindow;

// Announces a magic tool or the bag just found ("GetNewMagicToolWindow"), on the window toggle of
// its own object. The chest grants the find in the step that saves it as opened; this window
// writes the same values again when it opens (harmless), so nothing rests on its being shown.
class MainGetItemWindow : public platform::Component {
 public:
  using TextPair = boot::TextPair;
  static constexpr std::array<TextPair, kToolNum> m_MagicToolName{{
      {"魔法の珠", "Magic Ball"},
      {"魔法の槌", "Magic Hammer"},
      {"魔法の斧", "Magic Axe"},
      {"魔法の弓", "Magic Arrow"},
  }};
  static constexpr std::array<TextPair, kToolNum> m_MagicToolExp{{
      {"MPを全て消費することで、「スカイピア」に帰還することが出来ます。",
       "By consuming all of your MP, you can return to the 「Zidodo」."},
      {"衝撃波が発生し、岩を破壊できます。(消費MP2)",
       "A shockwave is generated, which can destroy rocks.(MP 2)"},
      {"竜巻が発生し、柵を破壊できます。(消費MP2)", "Tornado will strike and destroy the fence.(MP 2)"},
      {"魔力の矢を放つことができます。(消費MP1)", "You can shoot arrows of magical power.(MP 1)"},
  }};
  static constexpr TextPair m_BagName{"拡張バッグ", "Expansion bag"};
  static constexpr TextPair m_BagExp{"持てるアイテムの数+2個", "Number of items you can hold +2"};
  // The heading over a tool, and over the bag.
  static constexpr TextPair m_ToolTitle{"魔道具を入手しました!", "I got the Magic Tool!"};
  static constexpr TextPair m_BagTitle{"アイテムを入手しました!", "I got the item!"};

  // Set in the scene.
  std::array<platform::GameObject*, kToolNum> m_MagicToolBtn{};  // the tool list's buttons
  MainMagicToolWindow* m_ToolList = nullptr;                     // redrawn when open
  std::array<const platform::Sprite*, kToolNum> m_MagicToolSprite{};
  const platform::Sprite* m_BagSprite = nullptr;
  platform::Image* m_MagicToolImage = nullptr;
  platform::Text* m_MagicToolTitleText = nullptr;
  platform::Text* m_MagicToolNameText = nullptr;
  platform::Text* m_MagicToolExpText = nullptr;

  void Awake() override;
  // Shows find `idx` (a TOOL_TYPE value). Any other number is logged and shows nothing: no
  // table is ever read outside its rows.
  void PUB_SetItemIndex(int idx);
  // Runs when the window is shown.
  void PUB_Open();

  int shownIndex() const { return m_idx; }

 private:
  void ShowTool(int tool, int lang);
  void ShowBag(int lang);

  int m_idx = static_cast<int>(TOOL_TYPE::BALL);
};

}  // namespace hub
