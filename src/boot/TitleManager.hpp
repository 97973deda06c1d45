#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "boot/SaveKeys.hpp"
#include "boot/TextPair.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Scene.hpp"
#include "platform/services/BackendClient.hpp"

namespace platform {
class Text;
class WindowToggle;
}  // namespace platform

namespace boot {

// The controller of the scene "Title" (object "TitleManager"): fades in, settles the language,
// signs in to the back-end in the background, collects compensation gold, and on the tap loads
// "Tutorial" (with the first-run grants) or "Main".
class TitleManager : public platform::Component {
 public:
  static constexpr std::string_view CUSTOM_ID_SAVE_KEY = keys::CUSTOM_ID_SAVE_KEY;
  static constexpr std::string_view ID_CHARACTERS = "0123456789abcdefghijklmnopqrstuvwxyz";
  static constexpr int mc_CustomIDLength = 32;
  // A back-end that keeps calling fresh ids taken is broken; after this many the run goes offline.
  static constexpr int mc_MaxCreateAttempts = 8;
  static constexpr float mc_LoadDelay = 1.0f;  // seconds from the tap to the scene load
  static constexpr int mc_FirstGold = 200;     // the first-run grant

  static constexpr TextPair m_GameMainTitle{"ヴァルドルーン", "Valdrune"};
  static constexpr TextPair m_GameSubTitle{"-オルヴェッサ-", "Orvessa"};
  static constexpr TextPair m_GameStart{"タップしてゲーム開始", "Tap to Start"};
  static constexpr TextPair m_Conf{"設定", "Config"};
  static constexpr TextPair m_Info{"お知らせ", "Infomation"};
  static constexpr TextPair m_Mail{"お問い合わせ", "Contact Us"};
  static constexpr TextPair m_Hosyou{"データ補償", "data compensation"};
  static constexpr TextPair m_offline_mes{"オフラインモードで実行", "Play Off line Mode"};
  static constexpr TextPair m_login_mes{"ログイン中", "Login"};
  static constexpr TextPair m_confirm_mes{"確認中...", "Confirmation..."};
  static constexpr TextPair m_receipt_title{"受け取り完了", "Receipt completed"};
  // The receipt text is head + amount + tail, with no spaces added.
  static constexpr TextPair m_receipt_head{"", "I received"};
  static constexpr TextPair m_receipt_tail{"GOLDの補償を受け取りました。", "compensations."};
  static constexpr TextPair m_error_title{"エラー", "ERROR"};
  static constexpr TextPair m_error_mes{"受け取りに失敗しました。", "Failed to receive."};
  static constexpr TextPair m_nothing_title{"確認完了", "Infomation"};
  // The first-run grants set the gold: compensation waits on the server until they are done.
  static constexpr TextPair m_after_tutorial_mes{"補償はチュートリアルの\n後で受け取ってください。",
                                                 "Please collect your compensation\nafter the tutorial."};
  static constexpr TextPair m_nothing_mes{"お客様への補償情報はありませんでした。",
                                          "There was no compensation\ninformation for the customer."};
  static constexpr std::string_view mc_MailSubject = "「ヴァルドルーン」に関するお問い合わせ";
  static constexpr std::string_view mc_HotenKey = "Hoten";
  static constexpr int64_t mc_MaxHoten = defaults::GOLD_MAX;
  // What the server's data holds under "Hoten": nothing (missing or 0), a whole amount from 1 to
  // mc_MaxHoten, or anything else.
  enum class HotenKind { kNone, kAmount, kInvalid };

  // Set in the scene.
  platform::Text* m_GameTitleText = nullptr;
  platform::Text* m_GameSubTitleText = nullptr;
  platform::Text* m_GameStartText = nullptr;
  platform::Text* m_ConfTitleText = nullptr;
  platform::Text* m_InfoText = nullptr;
  platform::Text* m_MailText = nullptr;
  platform::Text* m_HosyouText = nullptr;
  platform::Template m_OfflinePanel;          // a notice whose first child carries a text
  platform::Template m_FadeOutImg;            // the opening fade
  platform::Template m_FadeInImg;             // the closing fade
  platform::GameObject* m_LoadTra = nullptr;  // where fades and notices are spawned
  platform::WindowToggle* m_LoadingPanel = nullptr;
  platform::Text* m_LoadingText = nullptr;
  platform::WindowToggle* m_AlertPanel = nullptr;
  platform::Text* m_AlertTitleText = nullptr;
  platform::Text* m_AlertMesText = nullptr;
  platform::WindowToggle* m_ATTPanel = nullptr;  // the tracking-consent pre-prompt
  bool m_LogDispOn = false;
  bool m_SkipTutorial = false;

  // Builders create the windows before this object, so they are awake when it opens them.
  void Awake() override;

  void PUB_TextLocalize();
  void BTN_LanguageChange();
  void PUB_GameStart();
  void LateLoadScene();
  void LoadNextScene(const char* name);

  void Login();
  std::string LoadCustomID();
  std::string GenerateCustomID();
  void SaveCustomID();
  void OnLoginSuccess(const platform::BackendClient::LoginResult& result);
  void OnLoginFailure(const platform::BackendClient::Error& error);
  void BTN_Hosyou();
  void FaleHoten();

  void BTN_sendMail();
  // This platform asks for no tracking permission: the pre-prompt's button only closes it.
  void BTN_ATTDialog();

  int language() const { return m_lang; }

 private:
  platform::GameObject& SpawnAtAnchor(const platform::Template& tmpl);
  void ShowOfflinePanel();
  bool GrantsPending();
  void OnPlayerData(const platform::BackendClient::PlayerData& data);
  void OnHotenCollected(HotenKind kind, int64_t amount);
  void ReportHotenReceived(int64_t hoten_num);
  void FailHoten();
  void ShowMessage(const TextPair& title, const std::string& text);
  std::string_view Say(const TextPair& pair) const { return Localized(pair, m_lang); }

  platform::BackendClient* m_backend = nullptr;
  std::string customID;
  bool shouldCreateAccount = false;
  int m_createAttempts = 0;
  bool m_collecting = false;  // a compensation read or removal is under way
  bool m_starting = false;
  platform::Ref<platform::GameObject> m_closingFade;
  int m_lang = JP;
};

}  // namespace boot
