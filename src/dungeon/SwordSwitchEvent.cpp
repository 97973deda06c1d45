/*
 * Lights a switch on its first sword hit, saves it, and opens the linked timer switch for good,
 * with a second event when m_CamMove is set. On a later load Awake restores only the look, because
 * the timer switch keeps its opened state under its own key.
 */
#include "dungeon/SwordSwitchEvent.hpp"

#include "dungeon/ObjectMoveCamEvent.hpp"
#include "dungeon/SwitchLook.hpp"
#include "dungeon/SwitchSave.hpp"
#include "dungeon/TimerSwitchEvent.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/physics/Collider.hpp"

namespace dungeon {

void SwordSwitchEvent::Awake() {
  // m_Mng2 counts as missing only when m_CamMove is set, the one case in which it is called.
  platform::RequireSceneReferences(*this, "SwordSwitchEvent",
                                   {VALDRUNE_SCENE_REF(m_On),
                                    VALDRUNE_SCENE_REF(m_Off),
                                    VALDRUNE_SCENE_REF(m_Mng),
                                    {!m_CamMove || m_Mng2 ? this : nullptr, "m_Mng2 (with m_CamMove)"},
                                    {m_key.empty() ? nullptr : this, "m_key"}});
  m_Cues.Bind(scene());
  m_SwitchFlag = SwitchSaved(store(), m_key);
  ShowSwitchLook(m_On, m_Off, m_SwitchFlag);
}

void SwordSwitchEvent::OnTriggerEnter(platform::Collider& other) {
  // The flag also holds for a switch loaded as pressed, so the managers are not told twice.
  if (m_SwitchFlag || !other.gameObject().CompareTag("Sword")) return;
  m_SwitchFlag = true;
  ShowSwitchLook(m_On, m_Off, true);
  SaveSwitch(store(), m_key);
  m_Cues.Press();
  m_Mng->PUB_UnLockSwitch();
  if (m_CamMove) m_Mng2->PUB_UnLockEvent();
}

}  // namespace dungeon
