#pragma once
#include "boot/TextPair.hpp"
#include "platform/core/Component.hpp"

namespace platform {
class Text;
}

namespace hub {

// The review request (window toggles named "ReviewWindow"), opened after a cleared monster room:
// "GOOD！" opens the game's store page through the device; every button closes the window.
class MainReviewWindow : public platform::Component {
 public:
  using TextPair = boot::TextPair;
  static constexpr TextPair m_Title{"評価お願いしますm(_ _)m", "Please Review me. m(_ _)m"};
  static constexpr TextPair m_Mes{
      "このゲームは面白いですか？？\n\n高評価をもらえると、\n製作者が喜びます(´∀｀)",
      "Is this game interesting?\n\nThe producer will be happy to\nreceive high ratings(´∀｀)"};
  static constexpr TextPair m_Good{"面白い！", "GOOD！"};
  static constexpr TextPair m_Normal{"普通", "Normal"};
  static constexpr TextPair m_Bad{"つまらない...", "BAD..."};
  // The build setting VALDRUNE_STORE_URL.
  static constexpr const char* kStoreUrl = VALDRUNE_STORE_URL;

  // Set in the scene.
  platform::Text* m_TitleText = nullptr;
  platform::Text* m_MesText = nullptr;
  platform::Text* m_GoodText = nullptr;
  platform::Text* m_NormalText = nullptr;
  platform::Text* m_BadText = nullptr;

  void Awake() override;
  void PUB_Open();
  void BTN_Reveiw();
};

}  // namespace hub
