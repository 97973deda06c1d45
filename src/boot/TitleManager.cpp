#include "boot/TitleManager.hpp"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstdint>

#include "boot/SaveReader.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/core/World.hpp"
#include "platform/services/Device.hpp"
#include "platform/services/SecureRandom.hpp"
#include "platform/services/UriEscape.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"

namespace boot {
namespace {

// A back-end callback that reaches the title only while it still exists (a scene change may
// come first).
template <class... Args>
auto Bound(TitleManager* self, void (TitleManager::*method)(Args...)) {
  return [target = platform::Ref<TitleManager>(self), method](Args... args) {
    if (TitleManager* t = target.Get()) (t->*method)(args...);
  };
}

// A decimal integer and nothing else: no sign other than '-', no spaces, no fraction.
bool ParseDecimal(std::string_view text, int64_t& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && ptr == end;
}

// What a sign-in answered after the title was gone: the account exists on the server from now on,
// so its id is kept (unless the fresh id was another account's, when the next start tries again).
void KeepLateSignIn(platform::SaveStore& saves, const std::string& customId, bool createAccount,
                    const platform::BackendClient::LoginResult& result) {
  if (createAccount && !result.newlyCreated) return;
  if (result.newlyCreated) saves.SetString(keys::CUSTOM_ID_SAVE_KEY, customId);
  saves.SetString(keys::PLAYER_ID, result.playerId);
}

// "Hoten" in a set of player data. `amount` is set for kAmount.
TitleManager::HotenKind ReadHoten(const platform::BackendClient::PlayerData& data, int64_t& amount) {
  const auto found = data.find(TitleManager::mc_HotenKey);
  if (found == data.end()) return TitleManager::HotenKind::kNone;
  if (!ParseDecimal(found->second, amount) || amount < 0 || amount > TitleManager::mc_MaxHoten)
    return TitleManager::HotenKind::kInvalid;
  return amount == 0 ? TitleManager::HotenKind::kNone : TitleManager::HotenKind::kAmount;
}

void LogInvalidHoten(platform::Log& log, const platform::BackendClient::PlayerData& data, const char* fate) {
  log.Error("compensation \"Hoten\" = \"" + data.find(TitleManager::mc_HotenKey)->second +
            "\" is not a whole amount from 1 to " + std::to_string(TitleManager::mc_MaxHoten) + "; " + fate);
}

// The server has let go of the amount: it is added to the gold as it is now, up to the gold's
// limit, whether or not the title still shows.
void CreditHoten(platform::SaveStore& saves, int64_t amount) {
  const int64_t total = SaveReader(saves).Int(keys::GOLD, 0) + amount;
  saves.SetInt(keys::GOLD, static_cast<int>(std::min<int64_t>(total, defaults::GOLD_MAX)));
}

// What the server took out is what is credited: an operator's grant between the read and the
// removal is then neither lost nor counted twice.
TitleManager::HotenKind CollectRemovedHoten(platform::SaveStore& saves, platform::Log& log,
                                            const platform::BackendClient::PlayerData& removed,
                                            int64_t& amount) {
  const TitleManager::HotenKind kind = ReadHoten(removed, amount);
  if (kind == TitleManager::HotenKind::kAmount) CreditHoten(saves, amount);
  if (kind == TitleManager::HotenKind::kInvalid)
    LogInvalidHoten(log, removed, "it is off the server now, so the operators must grant it again");
  return kind;
}

}  // namespace

void TitleManager::Awake() {
  const auto present = [](const platform::Template& t) -> const void* { return t ? &t : nullptr; };
  platform::RequireSceneReferences(*this, "TitleManager",
                                   {VALDRUNE_SCENE_REF(m_GameTitleText),
                                    VALDRUNE_SCENE_REF(m_GameSubTitleText),
                                    VALDRUNE_SCENE_REF(m_GameStartText),
                                    VALDRUNE_SCENE_REF(m_ConfTitleText),
                                    VALDRUNE_SCENE_REF(m_InfoText),
                                    VALDRUNE_SCENE_REF(m_MailText),
                                    VALDRUNE_SCENE_REF(m_HosyouText),
                                    VALDRUNE_SCENE_REF(m_LoadTra),
                                    VALDRUNE_SCENE_REF(m_LoadingPanel),
                                    VALDRUNE_SCENE_REF(m_LoadingText),
                                    VALDRUNE_SCENE_REF(m_AlertPanel),
                                    VALDRUNE_SCENE_REF(m_AlertTitleText),
                                    VALDRUNE_SCENE_REF(m_AlertMesText),
                                    VALDRUNE_SCENE_REF(m_ATTPanel),
                                    {present(m_OfflinePanel), "m_OfflinePanel"},
                                    {present(m_FadeOutImg), "m_FadeOutImg"},
                                    {present(m_FadeInImg), "m_FadeInImg"}});
  platform::Device& device = platform::Device::Of(world());
  m_backend = &platform::BackendClient::Of(world());
  device.SetLogOutput(m_LogDispOn);
  SpawnAtAnchor(m_FadeOutImg);
  // A stored value past the two languages counts as not chosen yet.
  if (SaveReader(store()).Int(keys::LANG, defaults::LANG_UNSET, {JP, defaults::LANG_UNSET}) ==
      defaults::LANG_UNSET)
    store().SetInt(keys::LANG, device.SystemLanguage() == "ja" ? JP : EN);
  PUB_TextLocalize();
  if (device.HasNetwork())
    Login();
  else
    ShowOfflinePanel();
}

void TitleManager::PUB_TextLocalize() {
  m_lang = StoredLanguage(store());
  const std::pair<platform::Text*, const TextPair*> labels[] = {{m_GameTitleText, &m_GameMainTitle},
                                                                {m_GameSubTitleText, &m_GameSubTitle},
                                                                {m_GameStartText, &m_GameStart},
                                                                {m_ConfTitleText, &m_Conf},
                                                                {m_InfoText, &m_Info},
                                                                {m_MailText, &m_Mail},
                                                                {m_HosyouText, &m_Hosyou}};
  for (const auto& [text, pair] : labels) text->SetText(Say(*pair));
}

void TitleManager::BTN_LanguageChange() {
  m_lang = m_lang + 1 > EN ? JP : m_lang + 1;
  store().SetInt(keys::LANG, m_lang);
  PUB_TextLocalize();
}

void TitleManager::PUB_GameStart() {
  // A second tap while the closing fade runs would load the next scene twice; leaving while a
  // compensation is collected would drop the server's answer.
  if (m_starting || m_collecting) return;
  m_starting = true;
  m_closingFade = &SpawnAtAnchor(m_FadeInImg);
  Invoke(&TitleManager::LateLoadScene, mc_LoadDelay);
}

bool TitleManager::GrantsPending() {
  return !m_SkipTutorial && SaveReader(store()).Int(keys::Tutorial, 0) == 0;
}

void TitleManager::LateLoadScene() {
  if (!GrantsPending()) {
    LoadNextScene("Main");
    return;
  }
  // One commit: a kill in the middle never leaves half the grants.
  store().SetMany({{keys::GOLD, mc_FirstGold},
                   {keys::SwordSkin(0, 0), 1},
                   {keys::ShiledSkin(0, 0), 1},
                   {keys::SPSkin(1, 0), 1},
                   {keys::SPSkin(3, 0), 1}});
  LoadNextScene("Tutorial");
}

void TitleManager::LoadNextScene(const char* name) {
  if (world().LoadScene(name)) return;
  // The scene is not in this build: lift the closing fade so the title stays usable, not stuck
  // behind a loading screen that never ends.
  if (platform::GameObject* fade = m_closingFade.Get()) scene().Destroy(*fade);
  m_starting = false;
}

platform::GameObject& TitleManager::SpawnAtAnchor(const platform::Template& tmpl) {
  return scene().Instantiate(tmpl, m_LoadTra, m_LoadTra->transform().position(), platform::Quat(1, 0, 0, 0));
}

void TitleManager::ShowOfflinePanel() {
  platform::GameObject& panel = SpawnAtAnchor(m_OfflinePanel);
  auto* label = panel.childCount() > 0 ? panel.child(0).GetComponent<platform::Text>() : nullptr;
  assert(label && "the offline panel template needs a text on its first child");
  label->SetText(Say(m_offline_mes));
}

void TitleManager::Login() {
  m_LoadingText->SetText(Say(m_login_mes));
  m_LoadingPanel->Show();
  customID = LoadCustomID();
  ++m_createAttempts;
  m_backend->LoginWithCustomID(
      customID, shouldCreateAccount,
      [self = platform::Ref<TitleManager>(this), &saves = store(), id = customID,
       create = shouldCreateAccount](const platform::BackendClient::LoginResult& result) {
        if (TitleManager* t = self.Get())
          t->OnLoginSuccess(result);
        else
          KeepLateSignIn(saves, id, create, result);
      },
      Bound(this, &TitleManager::OnLoginFailure));
}

std::string TitleManager::LoadCustomID() {
  const std::string stored = SaveReader(store()).String(CUSTOM_ID_SAVE_KEY);
  shouldCreateAccount = stored.empty();
  return shouldCreateAccount ? GenerateCustomID() : stored;
}

std::string TitleManager::GenerateCustomID() {
  // The id is the account's only credential: it comes from the system's secure source.
  std::string id(mc_CustomIDLength, ID_CHARACTERS.front());
  for (char& c : id)
    c = ID_CHARACTERS[platform::SecureRandom::Below(static_cast<uint32_t>(ID_CHARACTERS.size()))];
  return id;
}

void TitleManager::SaveCustomID() {
  store().SetString(CUSTOM_ID_SAVE_KEY, customID);
}

void TitleManager::OnLoginSuccess(const platform::BackendClient::LoginResult& result) {
  if (shouldCreateAccount && !result.newlyCreated) {
    if (m_createAttempts < mc_MaxCreateAttempts) {
      Login();
      return;
    }
    log().Error("the back-end called " + std::to_string(m_createAttempts) +
                " fresh account ids taken; playing offline");
    OnLoginFailure({});
    return;
  }
  if (result.newlyCreated) SaveCustomID();
  store().SetString(keys::PLAYER_ID, result.playerId);
  m_LoadingPanel->Hide();
}

void TitleManager::OnLoginFailure(const platform::BackendClient::Error&) {
  m_LoadingPanel->Hide();
  ShowOfflinePanel();
}

void TitleManager::BTN_Hosyou() {
  // One collection at a time, and none once the game is starting: its answers would be lost.
  if (m_collecting || m_starting) return;
  m_collecting = true;
  m_LoadingText->SetText(Say(m_confirm_mes));
  m_LoadingPanel->Show();
  m_backend->GetUserData(Bound(this, &TitleManager::OnPlayerData),
                         [self = platform::Ref<TitleManager>(this)](const platform::BackendClient::Error&) {
                           if (self) self->FailHoten();
                         });
}

void TitleManager::OnPlayerData(const platform::BackendClient::PlayerData& data) {
  int64_t amount = 0;
  switch (ReadHoten(data, amount)) {
    case HotenKind::kNone:
      FaleHoten();
      return;
    case HotenKind::kInvalid:
      LogInvalidHoten(log(), data, "left on the server for the operators to correct");
      FailHoten();
      return;
    case HotenKind::kAmount:
      break;
  }
  if (GrantsPending()) {
    ShowMessage(m_nothing_title, std::string(Say(m_after_tutorial_mes)));
    return;
  }
  const platform::Ref<TitleManager> self(this);
  m_backend->RemoveUserDataKeys(
      {std::string(mc_HotenKey)},
      [self, &saves = store(), &log = log()](const platform::BackendClient::PlayerData& removed) {
        int64_t collected = 0;
        const HotenKind kind = CollectRemovedHoten(saves, log, removed, collected);
        if (TitleManager* t = self.Get()) t->OnHotenCollected(kind, collected);
      },
      [self](const platform::BackendClient::Error&) {
        if (self) self->FailHoten();
      });
}

void TitleManager::OnHotenCollected(HotenKind kind, int64_t amount) {
  switch (kind) {
    case HotenKind::kAmount:
      ReportHotenReceived(amount);
      return;
    case HotenKind::kNone:  // another client collected it first
      FaleHoten();
      return;
    case HotenKind::kInvalid:
      FailHoten();
      return;
  }
}

void TitleManager::ReportHotenReceived(int64_t hoten_num) {
  ShowMessage(m_receipt_title, std::string(Say(m_receipt_head)) + std::to_string(hoten_num) +
                                   std::string(Say(m_receipt_tail)));
}

void TitleManager::FailHoten() {
  ShowMessage(m_error_title, std::string(Say(m_error_mes)));
}

void TitleManager::FaleHoten() {
  ShowMessage(m_nothing_title, std::string(Say(m_nothing_mes)));
}

void TitleManager::ShowMessage(const TextPair& title, const std::string& text) {
  m_AlertTitleText->SetText(Say(title));
  m_AlertMesText->SetText(text);
  m_AlertPanel->Show();
  m_LoadingPanel->Hide();
  m_collecting = false;
}

void TitleManager::BTN_sendMail() {
  platform::Device& device = platform::Device::Of(world());
  // The public player id, never the custom id: that one is the account's credential.
  const std::string body =
      "Ver:" + device.ApplicationVersion() + "\nID:" + SaveReader(store()).String(keys::PLAYER_ID);
  device.OpenURI(std::string("mailto:") + VALDRUNE_SUPPORT_MAIL + "?subject=" +
                 platform::EscapeDataString(mc_MailSubject) + "&body=" + platform::EscapeDataString(body));
}

void TitleManager::BTN_ATTDialog() {
  m_ATTPanel->Hide();
}

}  // namespace boot
