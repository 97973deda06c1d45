/*
 * Plays a timed camera scene in which m_Obj sinks to kSunkY, and stores the event under m_key.
 * PUB_UnLockEvent holds the hero, hides the HUD and saves; the OffStep methods then follow one
 * another by Invoke. m_Scene keeps track of what was changed, which lets OnDisable restore it and
 * PUB_UnLockEvent refuse a call while the scene runs.
 */
#include "dungeon/ObjectMoveCamEvent.hpp"

#include "dungeon/SwitchFinds.hpp"
#include "dungeon/SwitchSave.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/tween/Tweens.hpp"

namespace dungeon {

void ObjectMoveCamEvent::Awake() {
  m_BCam = FindCameraBrain(scene());
  m_PlayCon = FindHero(scene());
  platform::RequireSceneReferences(*this, "ObjectMoveCamEvent",
                                   {VALDRUNE_SCENE_REF(m_Obj),
                                    VALDRUNE_SCENE_REF(m_VCam),
                                    VALDRUNE_SCENE_REF(m_Canvas),
                                    VALDRUNE_SCENE_REF(m_BlackFade),
                                    {m_key.empty() ? nullptr : this, "m_key"},
                                    // Found, not set: the brain on "DangeonCamera", the hero by his tag.
                                    VALDRUNE_SCENE_REF(m_BCam),
                                    VALDRUNE_SCENE_REF(m_PlayCon)});
  m_Cues.Bind(scene());
  m_Scene.Bind(*this, {m_Canvas, m_VCam, m_BCam, m_BlackFade, m_PlayCon});
  // An event already saved only sinks the object, over 1 s, without the scene.
  if (SwitchSaved(store(), m_key)) Sink(1);
}

void ObjectMoveCamEvent::OnDisable() {
  if (gameObject().IsBeingDestroyed() || !m_Scene.Changed()) return;
  // Stops the remaining steps and the tween first, so that nothing moves the object or the view
  // after the restore.
  CancelInvoke();
  platform::Tweens::Of(world()).KillTweens(*this);
  Sink(0);
  m_Scene.Restore();
}

void ObjectMoveCamEvent::PUB_UnLockEvent() {
  if (m_Scene.Changed()) return;
  // Held like every other puzzle's scene: with the HUD away the player could not answer a blow.
  m_Scene.Hold();
  m_Scene.HudOff();
  SaveSwitch(store(), m_key);
  // Counted from the call, the camera turns at 1 s, the object sinks from 3 s, the black starts at
  // 4.5 s, the view is back at 5 s and the hero is free at 6 s.
  Invoke(&ObjectMoveCamEvent::OffStep1, 1);
}

void ObjectMoveCamEvent::OffStep1() {
  m_Scene.CameraOn();
  Invoke(&ObjectMoveCamEvent::OffStep2, 2);
}

void ObjectMoveCamEvent::OffStep2() {
  Sink(1);
  m_Cues.Move();
  Invoke(&ObjectMoveCamEvent::OffStep3, 1.5f);
}

void ObjectMoveCamEvent::OffStep3() {
  m_Scene.BlackIn();
  Invoke(&ObjectMoveCamEvent::OffStep4, 0.5f);
}

void ObjectMoveCamEvent::OffStep4() {
  // The blend is cut before the camera goes off, so the view jumps back behind the black instead
  // of travelling there; OffStep5 sets the eased blend again.
  m_Scene.CutBlend();
  m_Scene.CameraOff();
  m_Scene.BlackOut(0.5f);
  m_Scene.HudOn();
  Invoke(&ObjectMoveCamEvent::OffStep5, 1);
}

void ObjectMoveCamEvent::OffStep5() {
  m_Scene.EaseInBlend();
  m_Scene.BlackEnd();
  m_Scene.Free();
}

void ObjectMoveCamEvent::Sink(float seconds) {
  platform::Tweens::Of(world()).MoveAxis(*this, m_Obj->transform(), platform::Axis::kY, kSunkY, seconds);
}

}  // namespace dungeon
