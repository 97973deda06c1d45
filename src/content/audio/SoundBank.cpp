/*
 * Registers a clip for each sound effect, with its length worked out from the recipe and a
 * callback that renders it. Unlike the music, where only two themes are prepared up front, each
 * clip here is prepared as soon as it is added.
 */
#include "content/audio/SoundBank.hpp"

#include "content/audio/SoundRecipes.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/audio/Synth.hpp"

namespace content {
namespace {

// Indexed by Sound, so a new entry must go in at the same place as its enumerator; the count check
// cannot see two names swapped.
constexpr std::string_view kNames[] = {
    "swing1",    "swing2",   "swing3",         "swing4",      "hit",        "critical",    "hero_damage",
    "roll",      "dash",     "hammer",         "axe",         "bow",        "coin",        "level_up",
    "click",     "examine",  "chest_open",     "door",        "switch",     "explosion",   "fire",
    "boss_roar", "death",    "potion",         "heal",        "error",      "boss_slam",   "boss_death",
    "item_use",  "purchase", "barrier_rumble", "solve_chime", "rock_break", "spring_heal",
};
static_assert(std::size(kNames) == static_cast<size_t>(Sound::kCount), "SoundBank: one name per sound");

}  // namespace

SoundBank::SoundBank(platform::Audio& audio) {
  for (size_t i = 0; i < clips_.size(); ++i) {
    const auto sound = static_cast<Sound>(i);
    platform::Synth::Sound recipe = SoundRecipe(sound);
    // Has to come before the recipe is moved into the callback.
    const int frames = platform::Synth::Frames(recipe);
    clips_[i] = &audio.AddClip(std::string(Name(sound)), frames,
                               [recipe = std::move(recipe)] { return platform::Synth::Render(recipe); });
    audio.Prepare(*clips_[i]);
  }
}

std::string_view SoundBank::Name(Sound sound) {
  return kNames[static_cast<size_t>(sound)];
}

}  // namespace content
