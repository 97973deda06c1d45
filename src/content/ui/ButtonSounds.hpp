#pragma once
#include "platform/core/Scene.hpp"
#include "platform/ui/UiEvent.hpp"

namespace platform {
class Button;
class Component;
}  // namespace platform

namespace effects {
class ClickOnSoundEffect;
}

namespace content::ui {

// The stored sound-effect volume, read as a scene is built.
float StoredSEVolume(platform::World& world);

// The scene's click object "ClickSE": the click and the examine sounds at the stored volume.
::effects::ClickOnSoundEffect& AddClickSounds(platform::Scene& scene);

// Every press clicks; for a button whose action is bound elsewhere, or has none yet.
void BindClick(platform::Button& button, ::effects::ClickOnSoundEffect& clicks);

// Every press clicks, then runs `action` while `owner` lives.
void Bind(platform::Button& button, const platform::Component& owner, ::effects::ClickOnSoundEffect& clicks,
          platform::UiEvent<>::Listener action);

}  // namespace content::ui
