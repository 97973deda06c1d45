/*
 * Runs a switch that a collider tagged "Sword" can press once. The strike is saved at once, then a
 * chain of steps plays the cut-scene, each arming the next by Invoke: the object moves, the camera
 * goes back, the HUD returns and the hero is freed. m_SwitchFlag blocks a second strike, and
 * OnDisable completes a chain that is cut short.
 */
#include "dungeon/MastiffSwordSwitchEvent.hpp"

#include "dungeon/SwitchFinds.hpp"
#include "dungeon/SwitchLook.hpp"
#include "dungeon/SwitchSave.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/tween/Tweens.hpp"

namespace dungeon {

void MastiffSwordSwitchEvent::Awake() {
  m_PlayCon = FindHero(scene());
  platform::RequireSceneReferences(*this, "MastiffSwordSwitchEvent",
                                   {VALDRUNE_SCENE_REF(m_On),
                                    VALDRUNE_SCENE_REF(m_Off),
                                    VALDRUNE_SCENE_REF(m_Obj),
                                    VALDRUNE_SCENE_REF(m_VCam),
                                    VALDRUNE_SCENE_REF(m_Canvas),
                                    {m_key.empty() ? nullptr : this, "m_key"},
                                    // Found, not set: the hero by his tag.
                                    VALDRUNE_SCENE_REF(m_PlayCon)});
  m_Cues.Bind(scene());
  // No fades here, so the brain keeps its usual blend.
  m_Scene.Bind(*this, {m_Canvas, m_VCam, nullptr, nullptr, m_PlayCon});
  m_SwitchFlag = SwitchSaved(store(), m_key);
  ShowSwitchLook(m_On, m_Off, m_SwitchFlag);
  // A switch saved as pressed moves its object into place over 1 s, with no camera and no hold on
  // the hero.
  if (m_SwitchFlag) Place(1);
}

void MastiffSwordSwitchEvent::OnDisable() {
  if (gameObject().IsBeingDestroyed() || !m_Scene.Changed()) return;
  // Pending steps and the running tween go first, so that neither acts after the object is placed
  // and the view restored.
  CancelInvoke();
  platform::Tweens::Of(world()).KillTweens(*this);
  Place(0);
  m_Scene.Restore();
}

void MastiffSwordSwitchEvent::OnTriggerEnter(platform::Collider& other) {
  if (m_SwitchFlag || !other.gameObject().CompareTag("Sword")) return;
  m_SwitchFlag = true;
  ShowSwitchLook(m_On, m_Off, true);
  // Saved before the scene plays, so leaving midway still counts as pressed.
  SaveSwitch(store(), m_key);
  m_Cues.Press();
  m_Cues.Solve();
  m_Scene.Hold();
  m_Scene.HudOff();
  m_Scene.CameraOn();
  // Counted from the strike, the object moves at 1 s, the camera goes back at 3 s, the HUD returns
  // at 3.5 s and the hero is free at 4 s.
  Invoke(&MastiffSwordSwitchEvent::Step1, 1);
}

void MastiffSwordSwitchEvent::Step1() {
  Place(1);
  m_Cues.Move();
  Invoke(&MastiffSwordSwitchEvent::Step2, 2);
}

void MastiffSwordSwitchEvent::Step2() {
  m_Scene.CameraOff();
  Invoke(&MastiffSwordSwitchEvent::Step3, 0.5f);
}

void MastiffSwordSwitchEvent::Step3() {
  m_Scene.HudOn();
  Invoke(&MastiffSwordSwitchEvent::Step4, 0.5f);
}

void MastiffSwordSwitchEvent::Step4() {
  m_Scene.Free();
}

void MastiffSwordSwitchEvent::Place(float seconds) {
  platform::Tweens::Of(world()).MoveAxis(*this, m_Obj->transform(), platform::Axis::kY, kPlacedY, seconds);
}

}  // namespace dungeon
