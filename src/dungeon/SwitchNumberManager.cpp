/*
 * Checks struck numbers against m_nums, with m_idx as the position of the next one expected.
 * Buttons report through PUB_Cheack; a wrong number schedules Reset, and the last right one saves
 * the puzzle and starts a camera scene that runs through Step1 to Step4 by Invoke. ShowSaved sets
 * the row and object from the saved key, both on Awake and when the area is left.
 */
#include "dungeon/SwitchNumberManager.hpp"

#include "dungeon/SwitchFinds.hpp"
#include "dungeon/SwitchNumberController.hpp"
#include "dungeon/SwitchSave.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/tween/Tweens.hpp"

namespace dungeon {

void SwitchNumberManager::Awake() {
  m_PlayCon = FindHero(scene());
  platform::RequireSceneReferences(
      *this, "SwitchNumberManager",
      {{m_SW.empty() ? nullptr : this, "m_SW"},
       {m_nums.size() < m_SW.size() ? nullptr : this, "m_nums (one entry per switch at least)"},
       VALDRUNE_SCENE_REF(m_VCam),
       VALDRUNE_SCENE_REF(m_Canvas),
       VALDRUNE_SCENE_REF(m_Obj),
       {m_key.empty() ? nullptr : this, "m_key"},
       // Found, not set: the hero by his tag.
       VALDRUNE_SCENE_REF(m_PlayCon)});
  m_Cues.Bind(scene());
  // The brain is not needed: this scene never fades, so it blends as the brain always does.
  m_Scene.Bind(*this, {m_Canvas, m_VCam, nullptr, nullptr, m_PlayCon});
  ShowSaved();
}

// Cancelling also drops a waiting Reset or Step1, so ShowSaved does their work: it raises an
// unsolved row, or places the object of a solved one.
void SwitchNumberManager::OnDisable() {
  if (gameObject().IsBeingDestroyed()) return;
  CancelInvoke();
  m_Scene.Restore();
  ShowSaved();
}

bool SwitchNumberManager::Solved() const {
  return SwitchSaved(store(), m_key);
}

void SwitchNumberManager::ShowSaved() {
  m_idx = 0;
  const bool solved = Solved();
  for (SwitchNumberController* sw : m_SW) solved ? sw->PUB_OK() : sw->PUB_NG();
  if (solved) PlaceObject();
}

void SwitchNumberManager::PlaceObject() {
  platform::Tweens::Of(world()).MoveAxis(*this, m_Obj->transform(), platform::Axis::kY, kPlacedY, 1);
}

// With m_nums 2, 1, 3 and three switches, striking 2, 1, 3 takes m_idx to 1, 2, 3 and solves the
// row. Striking 3 first leaves m_idx at 0 and schedules Reset. The size check keeps m_idx inside
// m_nums, and entries beyond the number of switches are not used.
void SwitchNumberManager::PUB_Cheack(int idx) {
  if (Solved() || static_cast<size_t>(m_idx) >= m_nums.size()) return;
  if (idx != m_nums[static_cast<size_t>(m_idx)]) {
    Invoke(&SwitchNumberManager::Reset, 0.5f);  // the wrong switch stays down until then
    return;
  }
  ++m_idx;
  if (static_cast<size_t>(m_idx) < m_SW.size()) return;
  // Saved before the scene starts, so leaving halfway still counts as solved.
  SaveSwitch(store(), m_key);
  m_Cues.Solve();
  m_Scene.Hold();
  m_Scene.HudOff();
  m_Scene.CameraOn();
  Invoke(&SwitchNumberManager::Step1, 1);
}

void SwitchNumberManager::Reset() {
  m_idx = 0;
  for (SwitchNumberController* sw : m_SW) sw->PUB_NG();
}

void SwitchNumberManager::Step1() {
  PlaceObject();
  m_Cues.Move();
  // The object needs 1 second to arrive, which leaves the camera on it for one more.
  Invoke(&SwitchNumberManager::Step2, 2);
}

void SwitchNumberManager::Step2() {
  m_Scene.CameraOff();
  Invoke(&SwitchNumberManager::Step3, 0.5f);
}

void SwitchNumberManager::Step3() {
  m_Scene.HudOn();
  Invoke(&SwitchNumberManager::Step4, 0.5f);
}

void SwitchNumberManager::Step4() {
  m_Scene.Free();
}

}  // namespace dungeon
