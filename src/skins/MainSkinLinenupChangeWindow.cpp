/*
 * Spends one of the day's lineup changes and has the skin shop roll again. PUB_Open reads the
 * count left from the store, writes the texts and enables the button only above zero.
 * PUB_ChangeSkin reads the count anew, saves it one lower, hides the window and then calls the
 * shop.
 */
#include "skins/MainSkinLinenupChangeWindow.hpp"

#include "boot/SaveKeys.hpp"
#include "boot/TextPair.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "skins/MainSkinShopWindow.hpp"

namespace skins {

namespace keys = boot::keys;

void MainSkinLinenupChangeWindow::PUB_Open() {
  m_cnt = store().GetInt(keys::ChangeCnt, boot::defaults::ChangeCnt);
  const int lang = boot::StoredLanguage(store());
  const boot::Caption captions[] = {
      {m_MainMesText, &m_MainMesPay}, {m_OkBtnText, &m_OkBtntext}, {m_CancelBtnText, &m_CancelBtn}};
  boot::WriteCaptions(captions, lang);
  ShowCount(lang);
  EnableChange(m_cnt > 0);
}

// The languages put the number in different places: with 2 left, English gives "2 more times." and
// Japanese "残り2回", the number in red. In Japanese the counter word is inside the red part too.
void MainSkinLinenupChangeWindow::ShowCount(int lang) {
  if (!m_CntMesText) return;
  const std::string count = std::to_string(m_cnt);
  m_CntMesText->SetText(lang == boot::EN
                            ? "<color=red>" + count + "</color>" + std::string(m_CntMes[boot::EN])
                            : std::string(m_CntMes[boot::JP]) + "<color=red>" + count + "回</color>");
}

void MainSkinLinenupChangeWindow::EnableChange(bool on) {
  if (m_OkBtn) m_OkBtn->SetInteractable(on);
  if (m_OkBtnImg) m_OkBtnImg->color = on ? platform::Color(1) : platform::Color(0.5f, 0.5f, 0.5f, 1);
}

void MainSkinLinenupChangeWindow::PUB_ChangeSkin() {
  // The store, not the window's copy, says what is left: a second tap or a second window
  // would otherwise spend a change that is gone.
  m_cnt = store().GetInt(keys::ChangeCnt, boot::defaults::ChangeCnt);
  if (m_cnt <= 0) {
    EnableChange(false);
    return;
  }
  // The button stays off until PUB_Open finds a count above zero again, even when changes are
  // left.
  EnableChange(false);
  m_cnt -= 1;
  store().SetInt(keys::ChangeCnt, m_cnt);
  if (m_Window) m_Window->Hide();
  if (m_SkinShopWin) m_SkinShopWin->PUB_SetSkinShopLinenup();
}

}  // namespace skins
