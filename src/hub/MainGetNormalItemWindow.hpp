#pragma once
#include <array>

#include "boot/TextPair.hpp"
#include "hub/ITEM_TYPE.hpp"
#include "hub/MainItemStock.hpp"
#include "platform/core/Component.hpp"

namespace platform {
class Image;
class Text;
struct Sprite;
}  // namespace platform

namespace player {
class MainPlayerController;
}

namespace hub {

// Shows what an ordinary chest held ("GetNewItemWindow"), on the window toggle of its own object,
// and holds the hero while it is open. The chest has put the item in the bag already
// (MainItemStock::GrantChestItem): this window only shows it.
class MainGetNormalItemWindow : public platform::Component {
 public:
  using TextPair = boot::TextPair;

  static constexpr const std::array<TextPair, HEAL_NUM>& m_HealItemName = MainItemStock::kHealName;
  static constexpr const std::array<TextPair, HEAL_NUM>& m_HealItemExp = MainItemStock::kHealExp;
  static constexpr std::array<TextPair, ITEM_NUM - CATHLE_KEY> m_SPItemName{{{"小さな鍵", "Small key"}}};
  static constexpr std::array<TextPair, ITEM_NUM - CATHLE_KEY> m_SPItemExp{
      {{"<color=red>マスティフの城跡</color>でのみ使用できる特別な鍵。\n一度使用したら無くなる。",
        "A special key that can only be used in the <color=red>Mastiff Castle</color>\nUse it once, lose "
        "it."}}};
  static constexpr std::array<TextPair, GOLD_NUM - GOLD_100> m_GoldItemExp{
      {{"この世界の通貨。", "The currency of this world."}}};
  static constexpr std::array<int, GOLD_NUM - GOLD_100> m_Gold{MainItemStock::kChestGold};

  // Set in the scene.
  platform::Image* m_ItemImage = nullptr;
  platform::Text* m_ItemNameText = nullptr;
  platform::Text* m_ItemExpText = nullptr;
  std::array<const platform::Sprite*, HEAL_NUM> m_HealItemSprite{};
  std::array<const platform::Sprite*, ITEM_NUM - CATHLE_KEY> m_SPItemSprite{};
  std::array<const platform::Sprite*, GOLD_NUM - GOLD_100> m_GOLDItemSprite{};

  void Awake() override;

  // Called by an ordinary chest once it has opened, with its ITEM_TYPE value: one of 0..4, 20 and
  // 50. Any other number is logged and shows nothing.
  void PUB_SetItemIndex(int idx);
  void PUB_Open();
  void PUB_Close();

  int shownItem() const { return m_idx; }

 private:
  player::MainPlayerController* Hero();
  void Show(const platform::Sprite* sprite, std::string_view name, const TextPair& exp, int lang);

  int m_idx = POSION;
  player::MainPlayerController* m_PlayCon = nullptr;
};

}  // namespace hub
