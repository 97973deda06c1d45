#pragma once
#include "boot/TextPair.hpp"
#include "platform/core/Component.hpp"

namespace platform {
class Button;
class Image;
class Text;
class WindowToggle;
}  // namespace platform

namespace skins {

class MainSkinShopWindow;

// Replaces today's lineup of the skin shop with a new roll, up to three times a server day; the
// ad manager's skin change calls PUB_ChangeSkin at once.
class MainSkinLinenupChangeWindow : public platform::Component {
 public:
  using TextPair = boot::TextPair;
  static constexpr TextPair m_MainMesPay{"1日3回まで、\nショップの在庫を変更できます",
                                         "You can change the shop's stock\nup to three times a day"};
  static constexpr TextPair m_CntMes{"残り", " more times."};
  static constexpr TextPair m_OkBtntext{"入れ替える", "change"};
  static constexpr TextPair m_CancelBtn{"やめとく", "Cancel"};

  // Set in the scene.
  platform::Text* m_MainMesText = nullptr;
  platform::Text* m_CntMesText = nullptr;
  platform::Text* m_OkBtnText = nullptr;
  platform::Text* m_CancelBtnText = nullptr;
  platform::Button* m_OkBtn = nullptr;
  platform::Image* m_OkBtnImg = nullptr;
  MainSkinShopWindow* m_SkinShopWin = nullptr;
  platform::WindowToggle* m_Window = nullptr;

  int m_cnt = 3;

  void PUB_Open();
  void PUB_ChangeSkin();

 private:
  void ShowCount(int lang);
  void EnableChange(bool on);
};

}  // namespace skins
