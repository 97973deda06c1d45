#include "player/MainLogWindow.hpp"

#include <string>

#include "boot/SaveKeys.hpp"
#include "boot/SaveReader.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/core/Scene.hpp"
#include "platform/ui/Text.hpp"
#include "player/LocalizedCaptions.hpp"
#include "player/MainPlayerController.hpp"

namespace player {
namespace keys = boot::keys;

void MainLogWindow::Awake() {
  if (platform::GameObject* hero = scene().FindWithTag("Player"))
    m_PlyContr = hero->GetComponent<MainPlayerController>();
}

void MainLogWindow::PUB_Open() {
  const platform::SaveStore& st = store();
  m_lang = LocalizedCaptions::StoredLanguage(st);
  const LocalizedCaptions::Caption captions[] = {{m_TitleText, &m_Title},
                                                 {m_NextEXPTitleText, &m_NextEXP},
                                                 {m_TotalEXPTitleText, &m_TotalEXP},
                                                 {m_DieNumTitleText, &m_DieNum},
                                                 {m_KillMonsterTitleText, &m_KillMonster},
                                                 {m_MaxDamegeTitleText, &m_MaxDamege}};
  LocalizedCaptions::Write(captions, m_lang);

  m_NextEXPText->SetText(std::to_string(m_PlyContr ? m_PlyContr->PUB_GetNextEXP() : 0));
  m_TotalEXPText->SetText(std::to_string(m_PlyContr ? m_PlyContr->PUB_GetTotalEXP() : 0));
  m_DieNumText->SetText(std::to_string(boot::SaveReader(st).Int(keys::Die, 0)));
  m_KillMonsterText->SetText(std::to_string(boot::SaveReader(st).Int(keys::Kill, 0)));
  m_MaxDamegeText->SetText(std::to_string(boot::SaveReader(st).Int(keys::MaxDamege, 0)));
}

}  // namespace player
