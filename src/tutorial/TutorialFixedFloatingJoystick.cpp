/*
 * Finds the tutorial hero by tag at the start and passes taps on to it; without such a hero, a tap
 * does nothing.
 */
#include "tutorial/TutorialFixedFloatingJoystick.hpp"

#include "platform/core/Scene.hpp"
#include "tutorial/TutorialPlayerController.hpp"

namespace tutorial {

void TutorialFixedFloatingJoystick::Start() {
  if (platform::GameObject* hero = scene().FindWithTag("Player"))
    m_TPC = hero->GetComponent<TutorialPlayerController>();
  FixedFloatingJoystick::Start();
}

void TutorialFixedFloatingJoystick::Tap() {
  if (m_TPC) m_TPC->PUB_Action();
}

}  // namespace tutorial
