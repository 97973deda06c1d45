#pragma once
#include "platform/core/Scene.hpp"

namespace content::ui {

// The notice that progress cannot be saved: a dark panel with a gold two-line label at the top of
// the screen, shown for six seconds.
platform::Template SaveFailureNoticeTemplate();

// Adds the notice to a scene on `canvas`, drawn above everything built before it.
void AddSaveFailureNotice(platform::Scene& scene, platform::GameObject& canvas);

}  // namespace content::ui
