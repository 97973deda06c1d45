// The hero's numbers: EXP and level-ups, gold, healing, the medal bonus and the equipment look.
#include <algorithm>
#include <climits>
#include <string>

#include "ads/MainGoldDubleWindow.hpp"
#include "boot/SaveKeys.hpp"
#include "boot/SaveReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/core/Scene.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "player/MainPlayerController.hpp"
#include "player/MainStatusWindow.hpp"

namespace player {
namespace keys = boot::keys;

namespace {
const platform::Color kWhite{1, 1, 1, 1};
const platform::Color kRed{1, 0.2f, 0.2f, 1};

constexpr int kExpKind = 4;
constexpr int kLevelUpKind = 5;
constexpr int kHPKind = 3;
constexpr int kMPKind = 4;
constexpr int kGoldKind = 7;

void ShowAmount(platform::Text* text, int current, int maximum) {
  text->SetText(std::to_string(current) + " / " + std::to_string(maximum));
}

// The lists of one rarity that ShowOnly and HasEntry pick from.
auto& Swords(SKIN_INFO& row) {
  return row.sword;
}
auto& Shields(SKIN_INFO& row) {
  return row.shiled;
}
auto& Bodies(SKIN_INFO& row) {
  return row.m_mesh;
}
}  // namespace

int MainPlayerController::MaxHP() const {
  return static_cast<int>(m_HPGage->maxValue);
}
int MainPlayerController::MaxMP() const {
  return static_cast<int>(m_MPGage->maxValue);
}
int MainPlayerController::PUB_GetMAXHP() const {
  return MaxHP();
}
bool MainPlayerController::PUB_GetHPHealCheack() const {
  return m_HP < MaxHP();
}
bool MainPlayerController::PUB_GetMPHealCheack() const {
  return m_MP < MaxMP();
}

// A gauge keeps its value within its range, as the value shown never exceeds the maximum.
void MainPlayerController::AddToMaxima(int hp, int mp) {
  m_HPGage->maxValue += static_cast<float>(hp);
  m_HPGage->SetValueWithoutNotify(m_HPGage->value());
  m_MPGage->maxValue += static_cast<float>(mp);
  m_MPGage->SetValueWithoutNotify(m_MPGage->value());
}

// The level's own ATK, VIT and gauge ranges, without the medal bonus.
void MainPlayerController::ApplyLevelRow() {
  m_ATK = Row()[ATK];
  m_VIT = Row()[VIT];
  m_HPGage->minValue = 0;
  m_HPGage->maxValue = static_cast<float>(Row()[HP]);
  m_MPGage->minValue = 0;
  m_MPGage->maxValue = static_cast<float>(Row()[MP]);
}

void MainPlayerController::RefreshHPDisplay() {
  m_HPGage->SetValueWithoutNotify(static_cast<float>(m_HP));
  ShowAmount(m_HPText, m_HP, MaxHP());
}

void MainPlayerController::RefreshMPDisplay() {
  m_MPGage->SetValueWithoutNotify(static_cast<float>(m_MP));
  ShowAmount(m_MPText, m_MP, MaxMP());
}

void MainPlayerController::RefreshGauges() {
  RefreshHPDisplay();
  RefreshMPDisplay();
}

void MainPlayerController::RefreshStatus() {
  m_StatusWindow->PUB_UpdateStatus(*m_HPGage, *m_MPGage, m_ATK, m_VIT, m_MATK, m_MVIT);
}

void MainPlayerController::ShowLevel() {
  m_LVText->SetText(std::to_string(m_LV));
}

void MainPlayerController::ShowGold() {
  m_GoldText->SetText(std::to_string(m_GOLD));
}

void MainPlayerController::ShowEXPGauge() {
  m_EXPGage->fillAmount = std::clamp(static_cast<float>(m_EXP) / static_cast<float>(Threshold()), 0.0f, 1.0f);
}

void MainPlayerController::AnnounceAmount(std::string_view prefix, int amount, std::string_view suffix,
                                          int kind) {
  std::string text(prefix);
  text += std::to_string(amount);
  text += suffix;
  Announce(text, kind);
}

namespace {
// a + b for amounts that are never negative, saturating instead of overflowing.
int SaturatedSum(int a, int b) {
  return static_cast<int>(std::min<long long>(static_cast<long long>(a) + b, INT_MAX));
}
}  // namespace

// A gain that arrives while a level-up is pending joins the pending surplus, so no EXP is lost
// and no level is gained without its full threshold. A negative gain counts as none, and a sum
// past the int range stays at its top.
void MainPlayerController::PUB_UpdateEXP(int exp, int gold) {
  exp = std::max(0, exp);
  if (m_LV > MAX_LV - 1) {
    PUB_UpdateGold(gold);
    return;
  }
  AnnounceAmount("+", exp, "EXP", kExpKind);
  if (IsInvoking(&MainPlayerController::LevelUp)) {
    m_PendEXP = SaturatedSum(m_PendEXP, exp);
  } else {
    const int threshold = Threshold();
    m_EXP = SaturatedSum(m_EXP, exp);
    if (m_EXP < threshold) {
      m_PendEXP = 0;
      store().SetInt(keys::EXP, m_EXP);
    } else {
      m_PendEXP = m_EXP - threshold;
      m_EXP = threshold;
      m_PendTime += 0.2f;
      Invoke(&MainPlayerController::LevelUp, m_PendTime);
    }
  }
  ShowEXPGauge();
  PUB_UpdateGold(gold);
}

void MainPlayerController::LevelUp() {
  m_LV += 1;
  ShowLevel();
  Announce("LEVEL UP", kLevelUpKind);
  PlayLevelUpEffect();

  ApplyLevelRow();
  // The table values replaced the bonus; put it back before healing, so that the heal is capped
  // by the maxima the hero really has (a cap without the medal's HP would cut the current HP),
  // and so that PUB_MedalSet can take it off again.
  m_ATK += m_MATK;
  m_VIT += m_MVIT;
  AddToMaxima(m_MHP, m_MMP);
  RefreshGauges();
  m_EXP = 0;
  PUB_HPHeal(static_cast<int>(static_cast<float>(Row()[HP]) * 0.4f));
  PUB_MPHeal(static_cast<int>(static_cast<float>(Row()[MP]) * 0.4f));
  platform::SaveStore& st = store();
  st.SetInt(keys::LV, m_LV);
  st.SetInt(keys::HP, m_HP);
  st.SetInt(keys::MP, m_MP);
  PUB_MedalSet();
  RefreshStatus();

  const int leftover = m_PendEXP;
  m_PendEXP = 0;
  PUB_UpdateEXP(leftover, 0);
}

// The gold-doubling window of the scene "Main"; a scene without one (the tutorial) never doubles.
bool MainPlayerController::GoldDoublingOn() {
  if (!m_GoldDubleLooked) {
    m_GoldDubleLooked = true;
    if (platform::GameObject* window = scene().Find("GoldDobuleWindow"))
      m_GoldDuble = window->GetComponent<ads::MainGoldDubleWindow>();
  }
  return m_GoldDuble && m_GoldDuble->m_GoldModeOn;
}

// A negative amount adds nothing (spending goes through PUB_UpdateGold2); a doubled one is capped
// like any other.
void MainPlayerController::PUB_UpdateGold(int gold) {
  gold = std::max(0, gold);
  if (GoldDoublingOn()) gold = static_cast<int>(std::min<long long>(2LL * gold, INT_MAX));
  const long long sum = static_cast<long long>(m_GOLD) + gold;
  const bool capped = sum > mc_MaxGoldNum;
  m_GOLD = capped ? mc_MaxGoldNum : static_cast<int>(sum);
  m_GoldText->color = capped ? kRed : kWhite;
  ShowGold();
  AnnounceAmount("+", gold, "G", kGoldKind);
  if (m_CoinSE && gold > 0) PlaySE(*m_CoinSE);
  store().SetInt(keys::GOLD, m_GOLD);
}

void MainPlayerController::PUB_UpdateGold2(int gold) {
  m_GOLD -= gold;
  m_GoldText->color = kWhite;
  ShowGold();
  store().SetInt(keys::GOLD, m_GOLD);
}

void MainPlayerController::PUB_HPHeal(int heal) {
  // Healing never lowers: a value above a lowered maximum (a medal taken off) stays.
  m_HP = std::max(m_HP, std::min(m_HP + heal, MaxHP()));
  RefreshHPDisplay();
  RefreshStatus();
  store().SetInt(keys::HP, m_HP);
  AnnounceAmount("+", heal, "", kHPKind);
}

void MainPlayerController::PUB_MPHeal(int heal) {
  m_MP = std::max(m_MP, std::min(m_MP + heal, MaxMP()));
  RefreshMPDisplay();
  RefreshStatus();
  store().SetInt(keys::MP, m_MP);
  AnnounceAmount("+", heal, "", kMPKind);
}

void MainPlayerController::PUB_AllHeal() {
  m_HP = MaxHP();
  m_MP = MaxMP();
  RefreshGauges();
  store().SetInt(keys::HP, m_HP);
  store().SetInt(keys::MP, m_MP);
  RefreshStatus();
}

void MainPlayerController::PUB_UpdateMP(int mp) {
  m_MP = std::max(0, m_MP - mp);
  RefreshMPDisplay();
  RefreshStatus();
  store().SetInt(keys::MP, m_MP);
}

void MainPlayerController::RemoveMedalBonus() {
  m_ATK -= m_MATK;
  m_VIT -= m_MVIT;
  AddToMaxima(-m_MHP, -m_MMP);
  m_AutoMPHeal = false;
  m_AttackCntMax -= m_MCMB;
  m_Runspeed -= m_MSPD;
  m_Havespeed -= m_MSPD;
}

void MainPlayerController::ApplyMedalBonus(const ST_MEDAL_POWER& power) {
  m_MATK = power.ATK;
  m_MVIT = power.VIT;
  m_MHP = power.HP;
  m_MMP = power.MP;
  m_MCMB = power.CMB;
  m_MSPD = power.SPD;
  m_MLUC = power.LUC;
  m_AutoMPHeal = power.AUTO_MP;
  m_ATK += m_MATK;
  m_VIT += m_MVIT;
  AddToMaxima(m_MHP, m_MMP);
  m_AttackCntMax += m_MCMB;
  m_Runspeed += m_MSPD;
  m_Havespeed += m_MSPD;
}

void MainPlayerController::PUB_MedalSet() {
  const int medal = boot::SaveReader(store()).Int(keys::SetMedal, boot::defaults::SetMedal);
  RemoveMedalBonus();
  const bool known = medal >= 0 && medal < kMedalCount;
  if (medal != boot::defaults::SetMedal && !known)
    log().Error("SetMedal " + std::to_string(medal) + " is no medal; none applied");
  ApplyMedalBonus(known ? m_MedalPowr[static_cast<size_t>(medal)] : ST_MEDAL_POWER{});
  ShowAmount(m_HPText, m_HP, MaxHP());
  ShowAmount(m_MPText, m_MP, MaxMP());
  RefreshStatus();
}

// Shows entry (rare, idx) of the rows' lists and hides every other; a stored pair the catalogue
// does not have falls back to the first entry, logged.
template <class Pick>
void MainPlayerController::ShowOnly(Pick pick, int& rare, int& idx, std::string_view what) {
  for (SKIN_INFO& row : m_skins)
    for (platform::GameObject* o : pick(row))
      if (o) o->SetActive(false);
  if (!HasEntry(pick, rare, idx)) {
    log().Error(std::string(what) + " skin " + std::to_string(rare) + "/" + std::to_string(idx) +
                " is not in the catalogue; showing the first");
    rare = 0;
    idx = 0;
    if (!HasEntry(pick, rare, idx)) return;
  }
  if (platform::GameObject* o = pick(m_skins[static_cast<size_t>(rare)])[static_cast<size_t>(idx)])
    o->SetActive(true);
}

template <class Pick>
bool MainPlayerController::HasEntry(Pick pick, int rare, int idx) {
  return rare >= 0 && rare < static_cast<int>(m_skins.size()) && idx >= 0 &&
         idx < static_cast<int>(pick(m_skins[static_cast<size_t>(rare)]).size());
}

void MainPlayerController::PUB_SwordChange() {
  ShowOnly(Swords, m_sword_rare_idx, m_sword_idx, "sword");
}

void MainPlayerController::PUB_ShiledChange() {
  ShowOnly(Shields, m_shiled_rare_idx, m_shiled_idx, "shield");
}

void MainPlayerController::PUB_SkinChange() {
  if (!HasEntry(Bodies, m_skin_rare_idx, m_skin_idx)) {
    if (m_skin.empty()) return;
    log().Error("body skin " + std::to_string(m_skin_rare_idx) + "/" + std::to_string(m_skin_idx) +
                " is not in the catalogue; look unchanged");
    return;
  }
  const SKIN_INFO& row = m_skins[static_cast<size_t>(m_skin_rare_idx)];
  const auto& meshes = row.m_mesh[static_cast<size_t>(m_skin_idx)];
  const auto& materials = row.m_mat[static_cast<size_t>(m_skin_idx)].m_mat;
  for (size_t part = 0; part < m_skin.size(); ++part) {
    if (part < meshes.size()) m_skin[part]->mesh = meshes[part];
    if (part < materials.size()) m_skin[part]->material = materials[part];
  }
}

}  // namespace player
