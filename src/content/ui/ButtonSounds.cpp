/*
 * Gives a scene one object that plays tap sounds and ties buttons to it. AddClickSounds builds
 * that object and returns the component BindClick and Bind take, so it has to run before a button
 * is bound. The stored volume is copied into the player once, so a later change in the store does
 * not reach a player already built.
 */
#include "content/ui/ButtonSounds.hpp"

#include <utility>

#include "boot/SaveKeys.hpp"
#include "boot/SaveReader.hpp"
#include "content/audio/SoundBank.hpp"
#include "effects/ClickOnSoundEffect.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/audio/SoundPlayer.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/core/World.hpp"
#include "platform/ui/Button.hpp"

namespace content::ui {

float StoredSEVolume(platform::World& world) {
  return boot::SaveReader(world.store()).Float(boot::keys::SE, boot::defaults::SE);
}

::effects::ClickOnSoundEffect& AddClickSounds(platform::Scene& scene) {
  platform::World& world = scene.world();
  platform::GameObject& object = scene.CreateObject("ClickSE");
  object.AddComponent<platform::SoundPlayer>().volume = StoredSEVolume(world);
  auto& clicks = object.AddComponent<::effects::ClickOnSoundEffect>();
  const SoundBank& sounds = SoundBank::Of(world);
  clicks.m_ClickSE = &sounds.Clip(Sound::kClick);
  clicks.m_ClickSE2 = &sounds.Clip(Sound::kExamine);
  // Rendered now, so the first tap is heard at once.
  platform::Audio::Of(world).Prepare(*clicks.m_ClickSE);
  return clicks;
}

void BindClick(platform::Button& button, ::effects::ClickOnSoundEffect& clicks) {
  // Registered with `clicks` as its owner, which ties the listener to the object that the captured
  // pointer leads to.
  button.onClick.AddListener(clicks, [c = &clicks] { c->BTN_Click(); });
}

void Bind(platform::Button& button, const platform::Component& owner, ::effects::ClickOnSoundEffect& clicks,
          platform::UiEvent<>::Listener action) {
  BindClick(button, clicks);
  button.onClick.AddListener(owner, std::move(action));
}

}  // namespace content::ui
