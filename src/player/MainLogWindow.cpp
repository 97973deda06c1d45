/*
 * Fills the battle log from two sources: the hero's running EXP and the counters kept in the save
 * store. Awake finds the hero and checks the references, so it must run before PUB_Open, which
 * uses them without a null check. Each PUB_Open call rewrites the captions and the numbers.
 */
#include "player/MainLogWindow.hpp"

#include <string>

#include "boot/SaveKeys.hpp"
#include "boot/SaveReader.hpp"
#include "boot/TextPair.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/ui/Text.hpp"
#include "player/MainPlayerController.hpp"

namespace player {
namespace keys = boot::keys;

void MainLogWindow::Awake() {
  // An object tagged "Player" without this controller leaves the pointer null, just as no object
  // does; the check below covers both.
  if (platform::GameObject* hero = scene().FindWithTag("Player"))
    m_PlyContr = hero->GetComponent<MainPlayerController>();
  platform::RequireSceneReferences(
      *this, "MainLogWindow",
      {VALDRUNE_SCENE_REF(m_TitleText), VALDRUNE_SCENE_REF(m_NextEXPTitleText),
       VALDRUNE_SCENE_REF(m_TotalEXPTitleText), VALDRUNE_SCENE_REF(m_DieNumTitleText),
       VALDRUNE_SCENE_REF(m_KillMonsterTitleText), VALDRUNE_SCENE_REF(m_MaxDamegeTitleText),
       VALDRUNE_SCENE_REF(m_NextEXPText), VALDRUNE_SCENE_REF(m_TotalEXPText),
       VALDRUNE_SCENE_REF(m_DieNumText), VALDRUNE_SCENE_REF(m_KillMonsterText),
       VALDRUNE_SCENE_REF(m_MaxDamegeText),
       // Found, not set: the hero tagged "Player".
       VALDRUNE_SCENE_REF(m_PlyContr)});
}

void MainLogWindow::PUB_Open() {
  const platform::SaveStore& st = store();
  // Read at each opening, so a language changed since the last one takes effect here.
  m_lang = boot::StoredLanguage(st);
  const boot::Caption captions[] = {{m_TitleText, &m_Title},
                                    {m_NextEXPTitleText, &m_NextEXP},
                                    {m_TotalEXPTitleText, &m_TotalEXP},
                                    {m_DieNumTitleText, &m_DieNum},
                                    {m_KillMonsterTitleText, &m_KillMonster},
                                    {m_MaxDamegeTitleText, &m_MaxDamege}};
  boot::WriteCaptions(captions, m_lang);

  // The hero supplies both EXP figures because they are worked out from his level and current EXP.
  m_NextEXPText->SetText(std::to_string(m_PlyContr->PUB_GetNextEXP()));
  m_TotalEXPText->SetText(std::to_string(m_PlyContr->PUB_GetTotalEXP()));
  // A counter not yet saved shows as 0.
  const boot::SaveReader saved(st);
  m_DieNumText->SetText(std::to_string(saved.Int(keys::Die, 0)));
  m_KillMonsterText->SetText(std::to_string(saved.Int(keys::Kill, 0)));
  m_MaxDamegeText->SetText(std::to_string(saved.Int(keys::MaxDamege, 0)));
}

}  // namespace player
