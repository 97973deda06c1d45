#pragma once
// A timer switch of 30 s in the puzzle rig's area: its button, its gate and its countdown label.
#include "dungeon/PuzzleRig.hpp"
#include "dungeon/TimerSwitchEvent.hpp"
#include "platform/ui/Text.hpp"

namespace puzzletest {

inline dungeon::TimerSwitchEvent& BuildTimerSwitch(platform::Scene& s, PuzzleRig& rig) {
  platform::GameObject& button = s.CreateObject("TimerButton", rig.area);
  PuzzleRig::SwitchVolume(button);
  auto& timer = button.AddComponent<dungeon::TimerSwitchEvent>();
  timer.m_SW = &button;
  timer.m_Obj = &s.CreateObject("Gate", rig.area);
  timer.m_VCam = rig.vcam;
  timer.m_Canvas = rig.hud;
  timer.m_BlackFade = rig.black;
  timer.m_LimitTime = 30;
  timer.m_TimerLabel = &s.CreateObject("TimerLabel", rig.hud);
  timer.m_TimerLabel->SetActive(false);
  timer.m_TimerText = &herotest::AddUi<platform::Text>(s, "TimerText", timer.m_TimerLabel);
  timer.m_key = "TestTimer";
  return timer;
}

inline float GateHeight(const dungeon::TimerSwitchEvent& timer) {
  return timer.m_Obj->transform().position().y;
}

}  // namespace puzzletest
