/*
 * Runs a timed gate: a hammer hit sinks the object in a cut-scene, a countdown follows, and a
 * second cut-scene raises it again. Step1 to Step5 and OffStep1 to OffStep5 each run by Invoke
 * from the step before, while FixedUpdate does the counting in between. m_Exec, m_CountDown and
 * m_Closing mark the phase, and m_Onflag marks a gate held open. Opening for good can happen in
 * any phase, so later steps check m_Onflag before they raise the object or start the clock.
 */
#include "dungeon/TimerSwitchEvent.hpp"

#include <cmath>
#include <cstdio>

#include "dungeon/SwitchFinds.hpp"
#include "dungeon/SwitchSave.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Text.hpp"

namespace dungeon {

void TimerSwitchEvent::Awake() {
  m_BCam = FindCameraBrain(scene());
  m_PlayCon = FindHero(scene());
  platform::RequireSceneReferences(*this, "TimerSwitchEvent",
                                   {VALDRUNE_SCENE_REF(m_Obj),
                                    VALDRUNE_SCENE_REF(m_SW),
                                    VALDRUNE_SCENE_REF(m_VCam),
                                    VALDRUNE_SCENE_REF(m_Canvas),
                                    VALDRUNE_SCENE_REF(m_BlackFade),
                                    VALDRUNE_SCENE_REF(m_TimerLabel),
                                    VALDRUNE_SCENE_REF(m_TimerText),
                                    {m_key.empty() ? nullptr : this, "m_key"},
                                    // Found, not set: the brain on "DangeonCamera", the hero by his tag.
                                    VALDRUNE_SCENE_REF(m_BCam),
                                    VALDRUNE_SCENE_REF(m_PlayCon)});
  m_Cues.Bind(scene());
  m_Scene.Bind(*this, {m_Canvas, m_VCam, m_BCam, m_BlackFade, m_PlayCon});
  if (SwitchSaved(store(), m_key)) {
    m_Onflag = true;
    MoveButton(kButtonPressedY);
    MoveObject(kSunkY);
  }
}

// A saved gate keeps its open pose; any other starts the visit raised, even if it was left while
// sunk or halfway through a scene.
void TimerSwitchEvent::OnEnable() {
  if (SwitchSaved(store(), m_key)) return;
  // Broken open on the last visit is not open any more: the button must take the hammer again,
  // or the room behind stays out of reach.
  m_Onflag = false;
  MoveButton(kButtonRaisedY);
  MoveObject(kRaisedY);
}

// The clock stops with the area, so time spent elsewhere is not counted. The object is not moved
// here; OnEnable puts it back.
void TimerSwitchEvent::OnDisable() {
  m_Exec = false;
  m_CountDown = false;
  m_TimerLabel->SetActive(false);
  if (gameObject().IsBeingDestroyed()) return;
  // A scene broken off by leaving the area: the area's return raises what is not saved.
  CancelInvoke();
  m_Closing = false;
  m_Scene.Restore();
}

// The four refusals cover opening, closing, counting (the label is visible) and held open, so only
// a ready button starts the scene.
void TimerSwitchEvent::OnTriggerEnter(platform::Collider& other) {
  if (!other.gameObject().CompareTag("Hammer")) return;
  // Refused while closing too: a second opening would interleave its steps with the closing's.
  if (m_Exec || m_Closing || m_TimerLabel->activeSelf() || m_Onflag) return;
  m_Exec = true;
  m_Scene.HudOff();
  MoveButton(kButtonPressedY);
  m_Cues.Press();
  m_Scene.Hold();
  Invoke(&TimerSwitchEvent::Step1, 1);
}

void TimerSwitchEvent::Step1() {
  m_Scene.CameraOn();
  Invoke(&TimerSwitchEvent::Step2, 2);
}

void TimerSwitchEvent::Step2() {
  MoveObject(kSunkY);
  m_Cues.Move();
  Invoke(&TimerSwitchEvent::Step3, 1.5f);
}

void TimerSwitchEvent::Step3() {
  m_Scene.BlackIn();
  Invoke(&TimerSwitchEvent::Step4, 0.5f);
}

void TimerSwitchEvent::Step4() {
  // The screen has just turned fully black, so the camera can jump back unseen. The cut blend
  // stays until Step5, when the black has cleared: 0.5 seconds of delay plus 0.5 of fade.
  m_Scene.CutBlend();
  m_Scene.CameraOff();
  m_Scene.BlackOut(0.5f);
  m_Scene.HudOn();
  Invoke(&TimerSwitchEvent::Step5, 1);
}

void TimerSwitchEvent::Step5() {
  m_Scene.EaseInBlend();
  m_Scene.BlackEnd();
  m_Exec = false;
  m_Scene.Free();
  if (m_Onflag) return;  // opened for good meanwhile: nothing to count down
  // The full limit starts only now, about 6 seconds after the hit, once the hero can move again.
  m_time = static_cast<float>(m_LimitTime);
  ShowTime(m_LimitTime);
  m_TimerLabel->SetActive(true);
  m_CountDown = true;
}

void TimerSwitchEvent::FixedUpdate() {
  if (!m_CountDown) return;
  m_time -= time().DeltaTime();
  // Truncation shows whole seconds left: 29.98 reads 29, and 0.4 reads 00 while the gate is still
  // open. A last step to -0.01 also gives 0, not a negative number.
  ShowTime(static_cast<int>(std::trunc(m_time)));
  if (m_time <= 0) TimeOut();
}

// Stopping the count keeps FixedUpdate from calling this again, and m_Closing takes over from the
// hidden label in refusing the hammer.
void TimerSwitchEvent::TimeOut() {
  m_Scene.Hold();
  m_Scene.HudOff();
  m_CountDown = false;
  m_Closing = true;
  m_TimerLabel->SetActive(false);
  MoveButton(kButtonRaisedY);
  Invoke(&TimerSwitchEvent::OffStep1, 0.5f);
}

void TimerSwitchEvent::OffStep1() {
  m_Scene.CameraOn();
  Invoke(&TimerSwitchEvent::OffStep2, 2);
}

void TimerSwitchEvent::OffStep2() {
  // Opened for good while the camera came round: it stays down.
  if (!m_Onflag) {
    MoveObject(kRaisedY);
    m_Cues.Move();
  }
  Invoke(&TimerSwitchEvent::OffStep3, 1.5f);
}

void TimerSwitchEvent::OffStep3() {
  m_Scene.BlackIn();
  Invoke(&TimerSwitchEvent::OffStep4, 0.5f);
}

void TimerSwitchEvent::OffStep4() {
  m_Scene.CutBlend();
  m_Scene.CameraOff();
  m_Scene.BlackOut(0.5f);
  m_Scene.HudOn();
  Invoke(&TimerSwitchEvent::OffStep5, 1);
}

// m_Closing is cleared only at the end of the chain, so the button takes no hit while the closing
// scene still has steps to run.
void TimerSwitchEvent::OffStep5() {
  m_Scene.EaseInBlend();
  m_Scene.BlackEnd();
  m_Closing = false;
  m_Scene.Free();
}

// Saving the key is what makes OnEnable leave the gate open on later visits.
void TimerSwitchEvent::PUB_UnLockSwitch() {
  OpenForGood();
  SaveSwitch(store(), m_key);
  m_Cues.Solve();
}

void TimerSwitchEvent::PUB_BrakeUnLockSwitch() {
  // Not saved: the next visit finds the button ready again.
  OpenForGood();
}

// Pending steps are not cancelled: a cut-scene under way must run on to give back the camera, HUD
// and hero. If the object is already rising, MoveObject replaces that move and sinks it again.
void TimerSwitchEvent::OpenForGood() {
  m_CountDown = false;
  m_Onflag = true;
  m_Exec = false;
  m_TimerLabel->SetActive(false);
  MoveButton(kButtonPressedY);
  MoveObject(kSunkY);
}

void TimerSwitchEvent::MoveButton(float height) {
  m_ButtonTween.Kill();
  m_ButtonTween =
      platform::Tweens::Of(world()).MoveAxis(*this, m_SW->transform(), platform::Axis::kY, height, 0.5f);
}

void TimerSwitchEvent::MoveObject(float height) {
  m_ObjTween.Kill();
  m_ObjTween =
      platform::Tweens::Of(world()).MoveAxis(*this, m_Obj->transform(), platform::Axis::kY, height, 1);
}

// Called on every counted FixedUpdate, though 29.98 and 29.96 both read 29. The starting value -1
// lets the first time through.
void TimerSwitchEvent::ShowTime(int seconds) {
  if (seconds == m_shownSeconds) return;
  m_shownSeconds = seconds;
  m_TimerText->SetText(TimerText(seconds));
}

// The seconds are not split into minutes: 7 gives "00 : 07" and 90 gives "00 : 90". The buffer
// holds any 32-bit int with its sign.
std::string TimerSwitchEvent::TimerText(int seconds) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d", seconds);
  return std::string("00 : ") + digits;
}

}  // namespace dungeon
