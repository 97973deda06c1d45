/*
 * Picks the objective by walking an area's save keys in order: the first key that reads 0 selects
 * the message at the same index, so messages and keys must stay in step. With BossEnd0 set and
 * BossEnd1 not, the hub shows its row 1.
 */
#include "dungeon/HintBarMessage.hpp"

#include <string>

#include "boot/SaveKeys.hpp"
#include "boot/SaveReader.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/ui/Text.hpp"

namespace dungeon {

// Indexed by STAGE_IDX, so the rows must follow the order of that enum.
const std::array<HintBarMessage::Area, STAGE_IDX_NUM> HintBarMessage::kAreas{{
    {m_BaseMes, m_BaseKey},
    {m_CarvinMes, m_CarvinKey},
    {m_ClevarMes, m_ClevarKey},
    {m_MastiffMes, m_MastiffKey},
    {m_TheDarkMes, m_TheDarkKey},
}};

void HintBarMessage::Awake() {
  platform::RequireSceneReferences(*this, "HintBarMessage", {VALDRUNE_SCENE_REF(m_Mes)});
}

void HintBarMessage::PUB_Message(int idx) {
  if (idx < BASE || idx >= STAGE_IDX_NUM) return;
  m_Mes->SetText(boot::Localized(Objective(static_cast<STAGE_IDX>(idx)), store()));
}

const boot::TextPair& HintBarMessage::Objective(STAGE_IDX area) const {
  const Area& a = kAreas[static_cast<size_t>(area)];
  for (size_t k = 0; k < a.keys.size(); ++k)
    if (!Set(a.keys[k])) return a.mes[k];
  // Reached with all four hub keys set: a medal missing among 0..30 gives row 4, otherwise the
  // last row, 5.
  if (area == BASE && !AllMedals()) return a.mes[kMedalRow];
  return a.mes.back();
}

bool HintBarMessage::Set(std::string_view key) const {
  return boot::SaveReader(store()).Int(key, 0) != 0;
}

bool HintBarMessage::AllMedals() const {
  for (int n = 0; n < kMedalNum; ++n)
    if (!Set(boot::keys::Medal(n))) return false;
  return true;
}

}  // namespace dungeon
