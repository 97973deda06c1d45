/*
 * Counts the presses of a switch group and, once enough are in, plays a timed cut-scene that
 * removes the group's object. Awake restores the stored count and hides the object of a group
 * already solved. PUB_SwitchOn starts the scene, which then runs through Step1 to Step4 by Invoke,
 * with m_Scene recording what has to be put back.
 */
#include "dungeon/SwitchManeger.hpp"

#include <algorithm>

#include "boot/SaveKeys.hpp"
#include "boot/SaveReader.hpp"
#include "dungeon/SwitchFinds.hpp"
#include "dungeon/SwitchSave.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/tween/Tweens.hpp"

namespace dungeon {

void SwitchManeger::Awake() {
  m_BCam = FindCameraBrain(scene());
  m_PlayCon = FindHero(scene());
  platform::RequireSceneReferences(*this, "SwitchManeger",
                                   {VALDRUNE_SCENE_REF(m_Obj),
                                    VALDRUNE_SCENE_REF(m_VCam),
                                    VALDRUNE_SCENE_REF(m_Canvas),
                                    VALDRUNE_SCENE_REF(m_BlackFade),
                                    {m_active_key.empty() ? nullptr : this, "m_active_key"},
                                    // Found, not set: the brain on "DangeonCamera", the hero by his tag.
                                    VALDRUNE_SCENE_REF(m_BCam),
                                    VALDRUNE_SCENE_REF(m_PlayCon)});
  m_Cues.Bind(scene());
  m_Scene.Bind(*this, {m_Canvas, m_VCam, m_BCam, m_BlackFade, m_PlayCon});
  m_Obj->SetActive(!Solved());
  m_cnt_key = boot::keys::SwitchCount(m_active_key);
  m_cnt = boot::SaveReader(store()).Int(m_cnt_key, 0, {0, boot::defaults::COUNT_MAX});
}

bool SwitchManeger::Solved() const {
  return SwitchSaved(store(), m_active_key);
}

// Acts only during the cut-scene. The solved key was saved before the scene began, so hiding the
// object at once agrees with what Awake will show. Pending steps are cancelled first, or they
// would change the HUD and camera again after Restore.
void SwitchManeger::OnDisable() {
  if (gameObject().IsBeingDestroyed() || !m_Scene.Changed()) return;
  CancelInvoke();
  platform::Tweens::Of(world()).KillTweens(*this);
  m_Obj->SetActive(false);
  m_Scene.Restore();
}

void SwitchManeger::PUB_SwitchOn() {
  // A group with more switches than it needs is solved once: later presses only light their switch.
  if (Solved()) return;
  m_cnt = std::min(m_cnt + 1, boot::defaults::COUNT_MAX);
  store().SetInt(m_cnt_key, m_cnt);
  // With m_SwitchNum 3 and a count starting at 0, the first two presses stop here with only the
  // count stored, and the third goes on.
  if (m_cnt < m_SwitchNum) return;
  m_Scene.Hold();
  m_Scene.BlackIn();
  m_Scene.HudOff();
  SaveSwitch(store(), m_active_key);
  m_Cues.Solve();
  Invoke(&SwitchManeger::Step1, 0.5f);
}

void SwitchManeger::Step1() {
  m_Scene.CutBlend();
  m_Scene.CameraOn();
  m_Scene.BlackOut(0.5f);
  Invoke(&SwitchManeger::Step2, 2);
}

void SwitchManeger::Step2() {
  platform::Tweens::Of(world()).Scale(*this, m_Obj->transform(), 0.0f, kShrinkSeconds);
  m_Cues.Move();
  // The shrink takes 1 second and this fade starts at 2, so the screen is black at 2.5, just as
  // Step3 takes the camera away.
  m_Scene.BlackFade(1, 2);
  Invoke(&SwitchManeger::Step3, 2.5f);
}

void SwitchManeger::Step3() {
  m_Scene.CameraOff();
  m_Obj->SetActive(false);
  m_Scene.HudOn();
  m_Scene.BlackOut(0.5f);
  Invoke(&SwitchManeger::Step4, 1);
}

void SwitchManeger::Step4() {
  m_Scene.EaseInBlend();
  m_Scene.BlackEnd();
  m_Scene.Free();
}

}  // namespace dungeon
