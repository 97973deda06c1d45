#pragma once
#include <string>

#include "dungeon/SwitchCues.hpp"
#include "dungeon/SwitchCutScene.hpp"
#include "platform/core/Component.hpp"
#include "platform/tween/Tween.hpp"

namespace platform {
class CameraBrain;
class Text;
class VirtualCamera;
}  // namespace platform
namespace player {
class MainPlayerController;
}

namespace dungeon {

// A hammer button that sinks its object for `m_LimitTime` seconds with a countdown, then raises
// it again. A linked sword switch opens it for good; a monster room's entry breaks it open for
// the rest of the visit.
//
// Ready → hammer → Opening (Step1..5) → Counting → time out → Closing (OffStep1..5) → Ready.
class TimerSwitchEvent : public platform::Component {
 public:
  static constexpr float kSunkY = -5;  // world heights of the object
  static constexpr float kRaisedY = 0;
  static constexpr float kButtonPressedY = -0.15f;  // and of the button
  static constexpr float kButtonRaisedY = 0.5f;

  // Set in the scene.
  platform::GameObject* m_Obj = nullptr;
  platform::GameObject* m_SW = nullptr;  // the button
  platform::VirtualCamera* m_VCam = nullptr;
  platform::GameObject* m_Canvas = nullptr;
  platform::GameObject* m_BlackFade = nullptr;
  int m_LimitTime = 30;  // seconds
  platform::GameObject* m_TimerLabel = nullptr;
  platform::Text* m_TimerText = nullptr;
  std::string m_key;
  SwitchCues m_Cues;  // press (the button), move (the object), solve (opened for good)

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void OnTriggerEnter(platform::Collider& other) override;

  void PUB_UnLockSwitch();
  void PUB_BrakeUnLockSwitch();

  void Step1();
  void Step2();
  void Step3();
  void Step4();
  void Step5();
  void OffStep1();
  void OffStep2();
  void OffStep3();
  void OffStep4();
  void OffStep5();

  // "00 : " followed by the whole seconds, at least two digits.
  static std::string TimerText(int seconds);

  bool Opened() const { return m_Onflag; }
  bool Opening() const { return m_Exec; }
  bool Counting() const { return m_CountDown; }
  bool Closing() const { return m_Closing; }
  float TimeLeft() const { return m_time; }

 private:
  void MoveButton(float height);
  void MoveObject(float height);
  void ShowTime(int seconds);
  void TimeOut();
  void OpenForGood();

  float m_time = 0;
  int m_shownSeconds = -1;  // the seconds the label shows, so it is only rewritten when they change
  bool m_Onflag = false;
  bool m_Exec = false;
  bool m_CountDown = false;
  bool m_Closing = false;
  platform::CameraBrain* m_BCam = nullptr;
  player::MainPlayerController* m_PlayCon = nullptr;
  SwitchCutScene m_Scene;
  // The running moves, so a new move of the same part replaces the old rather than fighting it.
  platform::Tween m_ButtonTween;
  platform::Tween m_ObjTween;
};

}  // namespace dungeon
