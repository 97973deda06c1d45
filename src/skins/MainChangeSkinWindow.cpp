/*
 * Fills the wardrobe's rows from the name tables and the store and keeps them in step with what
 * the hero wears. Awake finds the hero and wires the skin buttons, then PUB_Open reads texts and
 * ownership and sets the worn markers. A tap goes to Select, which writes the hero's own fields,
 * has the hero change its look and saves the choice. The window holds no copy of what is worn:
 * Worn points into the hero, so the hero must be found before PUB_Open or a successful Select.
 */
#include "skins/MainChangeSkinWindow.hpp"

#include <cassert>

#include "boot/SaveKeys.hpp"
#include "boot/TextPair.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/World.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "player/MainPlayerController.hpp"
#include "skins/MainSkinShopWindow.hpp"

namespace skins {

namespace {
constexpr int kTypes[] = {SWORD, SHILED, SP};  // in tab order
const platform::Color kYellow(1, 1, 0, 1);
const platform::Color kWhite(1);
}  // namespace

// SWORD and SHILED are tested by name and every other value falls through to the SP rows, so a new
// type would need its own branch here and in Worn.
std::array<MainChangeSkinWindow::SKIN_UI_INFO, RARE_NUM>& MainChangeSkinWindow::Rows(int type) {
  return type == SWORD ? m_Sword : type == SHILED ? m_Shiled : m_SP;
}

// The pointers lead to the hero's live fields: writing through them changes what the hero wears,
// and reading through them after a write gives the new value.
std::pair<int*, int*> MainChangeSkinWindow::Worn(int type) const {
  player::MainPlayerController& hero = *m_PlayCon;
  if (type == SWORD) return {&hero.m_sword_rare_idx, &hero.m_sword_idx};
  if (type == SHILED) return {&hero.m_shiled_rare_idx, &hero.m_shiled_idx};
  return {&hero.m_skin_rare_idx, &hero.m_skin_idx};
}

void MainChangeSkinWindow::Awake() {
  for (size_t t = 0; t < m_Tab.size(); ++t)
    if (m_Tab[t]) m_Tab[t]->color = t == 0 ? kYellow : kWhite;
  if (platform::GameObject* hero = world().scene().FindWithTag("Player"))
    m_PlayCon = hero->GetComponent<player::MainPlayerController>();
  assert(m_PlayCon && "MainChangeSkinWindow: the scene needs the hero tagged \"Player\"");
  const platform::Ref<MainChangeSkinWindow> self(this);
  for (int type : kTypes) {
    for (int r = 0; r < RARE_NUM; ++r) {
      const auto& row = Rows(type)[static_cast<size_t>(r)];
      for (size_t i = 0; i < row.Btn.size(); ++i) {
        // The listener takes its type, rarity and index by value, because the loop variables are
        // gone by the time of a tap.
        const int idx = static_cast<int>(i);
        if (row.Btn[i])
          row.Btn[i]->onClick.AddListener(*this, [self, type, r, idx] {
            if (self) self->Select(type, r, idx);
          });
      }
    }
  }
}

void MainChangeSkinWindow::PUB_Open() {
  const int lang = boot::StoredLanguage(store());
  if (m_TitleLabel) m_TitleLabel->SetText(boot::Localized(m_title, lang));
  for (size_t t = 0; t < m_TabText.size(); ++t)
    if (m_TabText[t]) m_TabText[t]->SetText(boot::Localized(m_tab_str[t], lang));
  for (int type : kTypes) {
    for (int r = 0; r < RARE_NUM; ++r) {
      SKIN_UI_INFO& row = Rows(type)[static_cast<size_t>(r)];
      const auto names = MainSkinShopWindow::Names(type, r);
      // Have is sized by Name, and Select refuses any index beyond it. Before the first PUB_Open
      // it is empty, so taps do nothing.
      row.Have.assign(row.Name.size(), false);
      for (size_t i = 0; i < row.Name.size(); ++i) {
        const int idx = static_cast<int>(i);
        if (row.Name[i] && i < names.size()) row.Name[i]->SetText(boot::Localized(names[i], lang));
        if (i < row.Rare.size() && row.Rare[i])
          row.Rare[i]->SetText(
              std::string(boot::Localized(MainSkinShopWindow::m_rare[static_cast<size_t>(r)], lang)));
        row.Have[i] = store().GetInt(SkinLineup::OwnedKey(type, r, idx)) != 0;
        if (i < row.Img.size() && row.Img[i]) row.Img[i]->alpha = row.Have[i] ? 1.0f : kNotOwnedAlpha;
        // Every marker is cleared first and the worn one is set after the loops, so a marker left
        // from an earlier opening cannot stay on beside it.
        SetMarker(type, r, idx, false);
      }
    }
    const auto [rare, idx] = Worn(type);
    SetMarker(type, *rare, *idx, true);
  }
}

void MainChangeSkinWindow::SetMarker(int type, int rare, int idx, bool on) {
  // The worn pair comes from the hero, so an index outside the rows is passed over: rarity -1, for
  // example, marks nothing.
  if (rare < 0 || rare >= RARE_NUM || idx < 0) return;
  const SKIN_UI_INFO& row = Rows(type)[static_cast<size_t>(rare)];
  if (static_cast<size_t>(idx) < row.E.size() && row.E[static_cast<size_t>(idx)])
    row.E[static_cast<size_t>(idx)]->SetActive(on);
}

void MainChangeSkinWindow::Select(int type, int rare, int idx) {
  const SKIN_UI_INFO& row = Rows(type)[static_cast<size_t>(rare)];
  if (static_cast<size_t>(idx) >= row.Have.size() || !row.Have[static_cast<size_t>(idx)]) return;
  const auto [wornRare, wornIdx] = Worn(type);
  if (*wornRare == rare && *wornIdx == idx) return;
  // The old marker must go off before the two writes below, since wornRare and wornIdx point at
  // the fields being overwritten.
  SetMarker(type, *wornRare, *wornIdx, false);
  *wornRare = rare;
  *wornIdx = idx;
  if (type == SWORD) {
    // The change call takes no arguments, so the hero's fields have to hold the new rarity and
    // index by now.
    m_PlayCon->PUB_SwordChange();
    store().SetInt(boot::keys::SwordRare, rare);
    store().SetInt(boot::keys::Sword, idx);
  } else if (type == SHILED) {
    m_PlayCon->PUB_ShiledChange();
    store().SetInt(boot::keys::ShiledRare, rare);
    store().SetInt(boot::keys::Shiled, idx);
  } else {
    m_PlayCon->PUB_SkinChange();
    store().SetInt(boot::keys::SkinRare, rare);
    store().SetInt(boot::keys::Skin, idx);
  }
  SetMarker(type, rare, idx, true);
}

// Expects a tab from 0 to 2, as the three BTN_Tab methods pass. A tab whose list is already active
// returns early; otherwise exactly one tab is yellow and only its list stays active.
void MainChangeSkinWindow::ShowTab(int tab) {
  const auto shown = static_cast<size_t>(tab);
  if (m_List[shown] && m_List[shown]->activeSelf()) return;
  for (size_t t = 0; t < m_List.size(); ++t) {
    if (m_Tab[t]) m_Tab[t]->color = t == shown ? kYellow : kWhite;
    if (m_List[t]) m_List[t]->SetActive(t == shown);
  }
}

}  // namespace skins
