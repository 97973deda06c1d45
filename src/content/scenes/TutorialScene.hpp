#pragma once
#include "platform/core/Scene.hpp"

namespace content {

// The scene "Tutorial": the training ground at the forest's edge with the captain, the crystal and
// the monster behind the magic wall; the tutorial's hero with the hero's HUD (stick, attack, run
// and item buttons); the mission panel, the captain's window, the potion, the epilogue overlay;
// the tutorial's music; and TutorialManager with every reference set.
void BuildTutorial(platform::Scene& scene);

}  // namespace content
