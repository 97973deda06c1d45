#pragma once
#include <array>
#include <span>

#include "boot/TextPair.hpp"
#include "platform/core/Component.hpp"
#include "platform/services/BackendClient.hpp"
#include "platform/ui/Graphic.hpp"
#include "skins/SkinLineup.hpp"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
class WindowToggle;
struct Sprite;
}  // namespace platform

namespace player {
class MainPlayerController;
}

namespace skins {

// Freya's skin shop in the hub: three skins a server day, rolled across all types and rarities,
// bought with gold. The day is the back-end's, so without a signed-in back-end it sells nothing.
class MainSkinShopWindow : public platform::Component {
 public:
  using TextPair = boot::TextPair;
  using NameTable = std::span<const TextPair>;

  struct GET_SKIN_INFO {
    int rare = 0;
    int idx = 0;
  };

  static constexpr std::array<int, RARE_NUM> m_gold{350, 500, 700, 1000};
  // On the 0..1 scale the 0..255 components saturate: white, cyan, magenta and yellow.
  static const std::array<platform::Color, RARE_NUM> m_rare_color;
  static constexpr std::array<TextPair, RARE_NUM> m_rare{
      {{"ノーマル", "Normal"}, {"レア", "Rare"}, {"スーパーレア", "Super Rare"}, {"レジェンド", "Legend"}}};

  static constexpr TextPair m_Title{"スキンショップ", "SKIN Shop"};
  static constexpr TextPair m_MainMes{"今日のラインナップ!", "Today's lineup!"};
  static constexpr TextPair m_KounyuZumi{"購入済み！", "Purchased!"};
  static constexpr TextPair m_NetWorkError{"通信エラー", "NetWork Error."};
  static constexpr TextPair m_ChangeBtn{"入れ替え", "Change"};
  static constexpr TextPair m_SkinBtn{"スキンを変更する", "Change the skin"};
  static constexpr TextPair m_ResultMain{"購入してもよろしいですか？", "May I purchase it?"};
  static constexpr TextPair m_ResultOk{"はい", "OK"};
  static constexpr TextPair m_ResultNg{"いいえ", "Cancel"};
  static constexpr TextPair m_AlertMain{"ゴールドが足りていません!", "Not enough GOLD!"};
  static constexpr TextPair m_MegamiName{"フレイア", "Freya"};
  static constexpr TextPair m_MegamiMes{"今日のラインナップは、\n気にいるかしら？",
                                        "Are you curious about\ntoday's lineup?"};
  static constexpr TextPair m_MegamiMesError{
      "ごめんなさい。\n在庫を見つけられなかったわ...\n電波状況を確認してね!",
      "I'm sorry.\nI couldn't find it in stock...\nCheck the signal!"};

  // The skin names by (type, rarity), row = index (defined in MainSkinShopWindowNames.cpp).
  static const std::array<TextPair, 5> m_sword_name_N;
  static const std::array<TextPair, 4> m_sword_name_R;
  static const std::array<TextPair, 3> m_sword_name_SR;
  static const std::array<TextPair, 2> m_sword_name_LD;
  static const std::array<TextPair, 5> m_shiled_name_N;
  static const std::array<TextPair, 3> m_shiled_name_R;
  static const std::array<TextPair, 2> m_shiled_name_SR;
  static const std::array<TextPair, 1> m_shiled_name_LD;
  static const std::array<TextPair, 2> m_sp_name_N;
  static const std::array<TextPair, 3> m_sp_name_R;
  static const std::array<TextPair, 1> m_sp_name_SR;
  static const std::array<TextPair, 2> m_sp_name_LD;
  static const std::array<NameTable, RARE_NUM> m_sword_names;
  static const std::array<NameTable, RARE_NUM> m_shiled_names;
  static const std::array<NameTable, RARE_NUM> m_sp_names;
  static NameTable Names(int type, int rare);

  // Set in the scene, one of each per slot.
  std::array<platform::Text*, 3> m_SkinNameText{};
  std::array<platform::Text*, 3> m_SkinRareText{};
  std::array<platform::Text*, 3> m_SkinGoldText{};
  std::array<platform::Image*, 3> m_SkinImg{};
  std::array<platform::Button*, 3> m_Btn{};
  std::array<platform::GameObject*, 3> m_KounyuZumiObj{};
  std::array<platform::Text*, 3> m_KounyuZumiText{};
  std::array<platform::GameObject*, 3> m_ShopButton{};
  // The skin pictures, by type then rarity then index; a missing one leaves the slot's picture.
  std::array<std::array<std::span<const platform::Sprite* const>, RARE_NUM>, SKIN_TYPE_NUM> m_SkinSprites{};
  // Set in the scene: the window's texts and parts.
  platform::Text* m_TitleText = nullptr;
  platform::Text* m_MainMesText = nullptr;
  platform::GameObject* m_NetWorkErrorObj = nullptr;
  platform::Text* m_NetWorkErrorText = nullptr;
  platform::GameObject* m_ChangeBtnObj = nullptr;
  platform::Text* m_ChangeBtnText = nullptr;
  platform::Text* m_SkinBtnText = nullptr;
  platform::Text* m_ResultMainText = nullptr;
  platform::Text* m_ResultOkText = nullptr;
  platform::Text* m_ResultNgText = nullptr;
  platform::Text* m_AlertMainText = nullptr;
  platform::Text* m_MegamiNameText = nullptr;
  platform::Text* m_MegamiMesText = nullptr;
  platform::WindowToggle* m_ResultWindow = nullptr;
  platform::WindowToggle* m_AlertWindow = nullptr;

  void Awake() override;

  void PUB_Open();
  void PUB_SetSkinShopLinenup();
  void ShopChange() { PUB_SetSkinShopLinenup(); }
  void BTN_Skin(int btn) { AskToBuy(SP, btn); }
  void BTN_Sword(int btn) { AskToBuy(SWORD, btn); }
  void BTN_Shiled(int btn) { AskToBuy(SHILED, btn); }
  void BTN_ResultWindowPurches();

  const Lineup& lineup() const { return m_lineup; }
  bool networkError() const { return m_networkError; }

 private:
  void WriteTexts(int lang);
  void OnServerTime(platform::BackendClient::ServerTime now);
  void EnterNetworkError();
  void RollDaily(platform::BackendClient::ServerTime now);
  void ShowStored();
  void ShowLineup();
  void ShowSlot(size_t s);
  void AskToBuy(int type, int btn);
  bool Owned(const LineupSlot& slot) const;
  void SetLoadWindows(bool on);

  player::MainPlayerController* m_PlayCon = nullptr;
  Lineup m_lineup{};
  std::array<GET_SKIN_INFO, 3> m_get_skin_info{};
  bool m_networkError = false;
  // The pending purchase; cleared by its confirmation, so a second tap pays nothing.
  bool m_selectPending = false;
  int m_select_type = 0;
  int m_select_rare = 0;
  int m_select_idx = 0;
  int m_select_btn = 0;
};

}  // namespace skins
