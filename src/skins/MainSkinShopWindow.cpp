/*
 * Shows three skins for the current server day and sells them for gold. PUB_Open asks the back-end
 * for the time; OnServerTime then shows the stored lineup or rolls a new one, and without a time
 * the window goes into its error state. ShowSlot fills each slot and ties its button to AskToBuy,
 * which checks and remembers the choice before BTN_ResultWindowPurches pays for it. Lineup, date
 * and owned skins live in the store, so they outlast the window.
 */
#include "skins/MainSkinShopWindow.hpp"

#include "boot/SaveKeys.hpp"
#include "boot/TextPair.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/World.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/MainPlayerController.hpp"
#include "skins/SkinDate.hpp"

namespace skins {

namespace keys = boot::keys;

// The hero may be missing: m_PlayCon then stays null, the lineup is still shown, and a tap on a
// skin not yet owned gets the alert instead of a purchase.
void MainSkinShopWindow::Awake() {
  if (platform::GameObject* hero = world().scene().FindWithTag("Player"))
    m_PlayCon = hero->GetComponent<player::MainPlayerController>();
}

void MainSkinShopWindow::SetLoadWindows(bool on) {
  platform::WindowToggle::ToggleAll(world(), "LoadWindow", on);
}

void MainSkinShopWindow::WriteTexts(int lang) {
  const boot::Caption captions[] = {{m_TitleText, &m_Title},
                                    {m_MainMesText, &m_MainMes},
                                    {m_NetWorkErrorText, &m_NetWorkError},
                                    {m_ChangeBtnText, &m_ChangeBtn},
                                    {m_SkinBtnText, &m_SkinBtn},
                                    {m_ResultMainText, &m_ResultMain},
                                    {m_ResultOkText, &m_ResultOk},
                                    {m_ResultNgText, &m_ResultNg},
                                    {m_AlertMainText, &m_AlertMain},
                                    {m_MegamiNameText, &m_MegamiName},
                                    {m_MegamiMesText, &m_MegamiMes},
                                    {m_KounyuZumiText[0], &m_KounyuZumi},
                                    {m_KounyuZumiText[1], &m_KounyuZumi},
                                    {m_KounyuZumiText[2], &m_KounyuZumi}};
  // Parts the scene leaves out (a shop without the change button) are skipped.
  for (const auto& caption : captions)
    if (caption.text) caption.text->SetText(boot::Localized(*caption.pair, lang));
}

void MainSkinShopWindow::PUB_Open() {
  // Every way out has to switch the load windows off again: the signed-out return below, the error
  // reply, and the end of OnServerTime.
  SetLoadWindows(true);
  WriteTexts(boot::StoredLanguage(store()));
  // Undoes what EnterNetworkError did on an earlier opening, so a shop that failed once can sell
  // again.
  m_networkError = false;
  if (m_NetWorkErrorObj) m_NetWorkErrorObj->SetActive(false);
  if (m_ChangeBtnObj) m_ChangeBtnObj->SetActive(true);
  for (platform::GameObject* button : m_ShopButton)
    if (button) button->SetActive(true);

  platform::BackendClient& backend = platform::BackendClient::Of(world());
  if (!backend.IsClientLoggedIn()) {
    EnterNetworkError();
    SetLoadWindows(false);
    return;
  }
  // The reply can arrive after this component is gone, so both callbacks hold a Ref and test it
  // before use.
  const platform::Ref<MainSkinShopWindow> self(this);
  backend.GetTime(
      [self](platform::BackendClient::ServerTime now) {
        if (self) self->OnServerTime(now);
      },
      [self](const platform::BackendClient::Error&) {
        if (!self) return;
        self->EnterNetworkError();
        self->SetLoadWindows(false);
      });
}

// Decides between the stored lineup and a new one. A roll at 23:50 is replaced at 00:10, because
// the date has changed, while one from 00:10 is still shown at 23:50 the same day.
void MainSkinShopWindow::OnServerTime(platform::BackendClient::ServerTime now) {
  const std::string stored = store().GetString(keys::date, boot::defaults::date);
  const std::optional<SkinDate::Time> past = SkinDate::FromText(stored);
  if (!past) {
    // The default is what the store gives when no date was saved, so it starts a first roll
    // without an error in the log.
    if (stored != boot::defaults::date)
      log().Error("skin shop: stored \"date\" \"" + stored + "\" is no date; rolling anew");
    RollDaily(now);
  } else {
    log().Info("now:" + SkinDate::LogText(now));
    log().Info("past:" + SkinDate::LogText(*past));
    log().Info("nowDay:" + std::to_string(SkinDate::DayOfMonth(now)));
    log().Info("pastDay:" + std::to_string(SkinDate::DayOfMonth(*past)));
    // A server time equal to or before the stored one keeps the stored lineup, so a clock that
    // steps back gives no fresh roll.
    if (now > *past) {
      log().Info("DayOK");
      if (SkinDate::SameServerDay(now, *past)) {
        ShowStored();
      } else {
        RollDaily(now);
      }
    } else {
      ShowStored();
    }
  }
  SetLoadWindows(false);
}

void MainSkinShopWindow::EnterNetworkError() {
  m_networkError = true;
  if (m_NetWorkErrorObj) m_NetWorkErrorObj->SetActive(true);
  for (platform::GameObject* button : m_ShopButton)
    if (button) button->SetActive(false);
  // No lineup to change while the shop has none to show.
  if (m_ChangeBtnObj) m_ChangeBtnObj->SetActive(false);
  // Replaces the greeting that WriteTexts put here, so WriteTexts has to run first, as it does in
  // PUB_Open.
  if (m_MegamiMesText)
    m_MegamiMesText->SetText(std::string(boot::Localized(m_MegamiMesError, boot::StoredLanguage(store()))));
}

// Only the daily roll renews the date and the three changes. PUB_SetSkinShopLinenup leaves both
// alone, so a roll from the change window neither starts a new day nor refills its own count.
void MainSkinShopWindow::RollDaily(platform::BackendClient::ServerTime now) {
  PUB_SetSkinShopLinenup();
  store().SetString(keys::date, SkinDate::ToText(now));
  store().SetInt(keys::ChangeCnt, 3);
}

void MainSkinShopWindow::PUB_SetSkinShopLinenup() {
  m_lineup = SkinLineup::Roll(world().random());
  ShowLineup();
  for (size_t s = 0; s < m_lineup.size(); ++s) {
    const int slot = static_cast<int>(s);
    // Each slot is saved as three separate numbers, and ShowStored must read them back under the
    // same keys.
    store().SetInt(keys::rareBuff(slot), m_lineup[s].rare);
    store().SetInt(keys::idxBuff(slot), m_lineup[s].idx);
    store().SetInt(keys::typeBuff(slot), m_lineup[s].type);
  }
}

void MainSkinShopWindow::ShowStored() {
  for (size_t s = 0; s < m_lineup.size(); ++s) {
    const int slot = static_cast<int>(s);
    m_lineup[s] = LineupSlot{store().GetInt(keys::typeBuff(slot)), store().GetInt(keys::rareBuff(slot)),
                             store().GetInt(keys::idxBuff(slot))};
    // ShowSlot indexes the name, price and colour tables without a range check, so each slot is
    // checked before any is drawn. One bad slot replaces all three, and the date and change count
    // stay as they were.
    if (!SkinLineup::Valid(m_lineup[s])) {
      log().Error("skin shop: stored lineup slot " + std::to_string(slot) +
                  " is no skin; rolling a new lineup");
      PUB_SetSkinShopLinenup();
      return;
    }
  }
  ShowLineup();
}

void MainSkinShopWindow::ShowLineup() {
  for (size_t s = 0; s < m_lineup.size(); ++s) ShowSlot(s);
}

bool MainSkinShopWindow::Owned(const LineupSlot& slot) const {
  return store().GetInt(SkinLineup::OwnedKey(slot.type, slot.rare, slot.idx)) != 0;
}

// Needs a slot that SkinLineup::Valid accepts. For rarity 2 it writes "Super Rare" and "700G" in
// English, and it also records what a tap on this slot will buy.
void MainSkinShopWindow::ShowSlot(size_t s) {
  const LineupSlot& slot = m_lineup[s];
  const int lang = boot::StoredLanguage(store());
  const auto rare = static_cast<size_t>(slot.rare);
  if (platform::Text* label = m_SkinRareText[s]) {
    label->SetText(boot::Localized(m_rare[rare], lang));
    label->color = m_rare_color[rare];
  }
  if (platform::Text* name = m_SkinNameText[s])
    name->SetText(
        std::string(boot::Localized(Names(slot.type, slot.rare)[static_cast<size_t>(slot.idx)], lang)));
  if (platform::Text* price = m_SkinGoldText[s]) price->SetText(std::to_string(m_gold[rare]) + "G");
  const auto sprites = m_SkinSprites[static_cast<size_t>(slot.type)][rare];
  if (m_SkinImg[s] && static_cast<size_t>(slot.idx) < sprites.size())
    m_SkinImg[s]->sprite = sprites[static_cast<size_t>(slot.idx)];
  m_get_skin_info[s] = GET_SKIN_INFO{slot.rare, slot.idx};
  if (platform::Button* button = m_Btn[s]) {
    const platform::Ref<MainSkinShopWindow> self(this);
    const int btn = static_cast<int>(s);
    // The type is copied for the listener because GET_SKIN_INFO keeps only rarity and index, and
    // slot refers to m_lineup, which the next roll overwrites.
    const int type = slot.type;
    button->onClick.SetListener([self, btn, type] {
      if (!self) return;
      if (type == SP) self->BTN_Skin(btn);
      if (type == SWORD) self->BTN_Sword(btn);
      if (type == SHILED) self->BTN_Shiled(btn);
    });
  }
  if (m_KounyuZumiObj[s]) m_KounyuZumiObj[s]->SetActive(Owned(slot));
}

// First half of a purchase: it checks the slot and the gold, remembers the choice and opens the
// confirmation, but pays nothing yet.
void MainSkinShopWindow::AskToBuy(int type, int btn) {
  // A slot tapped while a confirmation is open must not change what the confirmation buys.
  if (btn < 0 || btn >= 3 || (m_ResultWindow && m_ResultWindow->isOn())) return;
  const GET_SKIN_INFO& info = m_get_skin_info[static_cast<size_t>(btn)];
  if (Owned(LineupSlot{type, info.rare, info.idx})) return;
  // Gold equal to the price is enough: a rarity 1 skin costs 500, so 499 brings up the alert and
  // 500 goes on. A missing hero counts as too little gold.
  if (!m_PlayCon || m_PlayCon->PUB_GetGold() < m_gold[static_cast<size_t>(info.rare)]) {
    if (m_AlertWindow) m_AlertWindow->Show();
    return;
  }
  m_selectPending = true;
  // The choice is copied out of the slot, so a roll made while the confirmation is open does not
  // change which skin is paid for.
  m_select_type = type;
  m_select_rare = info.rare;
  m_select_idx = info.idx;
  m_select_btn = btn;
  if (m_ResultWindow) m_ResultWindow->Show();
}

void MainSkinShopWindow::BTN_ResultWindowPurches() {
  if (m_ResultWindow) m_ResultWindow->Hide();
  // Checked again at the moment of paying: a double tap, or gold spent meanwhile, pays nothing.
  if (!m_selectPending || !m_PlayCon) return;
  // Cleared before the last checks, so a purchase they turn down cannot be confirmed again without
  // a new tap on the slot.
  m_selectPending = false;
  const LineupSlot bought{m_select_type, m_select_rare, m_select_idx};
  const int price = m_gold[static_cast<size_t>(m_select_rare)];
  if (Owned(bought) || m_PlayCon->PUB_GetGold() < price) return;
  if (m_KounyuZumiObj[static_cast<size_t>(m_select_btn)])
    m_KounyuZumiObj[static_cast<size_t>(m_select_btn)]->SetActive(true);
  // The same key is read by Owned and by the wardrobe, which shows the skin as owned the next time
  // it opens.
  store().SetInt(SkinLineup::OwnedKey(bought.type, bought.rare, bought.idx), 1);
  m_PlayCon->PUB_UpdateGold2(price);
}

}  // namespace skins
