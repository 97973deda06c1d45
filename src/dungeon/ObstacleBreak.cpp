/*
 * Holds the logic breakable obstacles share, with no state of its own: the caller passes its
 * fields as ObstacleParts. Wake checks them and hides an obstacle stored as broken; Hit plays
 * sound and effect, hides the object and stores the break. The object's active flag doubles as the
 * unbroken state, which is why a second Hit does nothing.
 */
#include "dungeon/ObstacleBreak.hpp"

#include "boot/SaveReader.hpp"
#include "platform/audio/SoundPlayer.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/render/ParticleSystem.hpp"

namespace dungeon {

void ObstacleBreak::Wake(const platform::Component& obstacle, std::string_view kind,
                         const ObstacleParts& parts) {
  // An empty key counts as missing only while keyActive is on; &parts merely supplies a non-null
  // pointer for the check.
  platform::RequireSceneReferences(obstacle, kind,
                                   {{parts.breakObj, "m_BreakObj"},
                                    {parts.effect, "m_Ef"},
                                    {parts.sound, "the breaking sound"},
                                    {!parts.keyActive || !parts.key.empty() ? &parts : nullptr, "m_Key"},
                                    // Found, not set.
                                    {parts.audio, "the sound player of the object tagged \"SEAudio\""}});
  // Without keyActive the store is neither read here nor written in Hit, so the break is not
  // remembered.
  if (parts.keyActive && boot::SaveReader(obstacle.store()).Int(parts.key, 0, {0, 1}) != 0)
    parts.breakObj->SetActive(false);
}

void ObstacleBreak::Hit(platform::Component& obstacle, const ObstacleParts& parts, std::string_view hitTag,
                        std::string_view breakingTag) {
  if (hitTag != breakingTag || !parts.breakObj->activeSelf()) return;
  parts.audio->PlayOneShot(*parts.sound);
  parts.effect->Play();
  parts.breakObj->SetActive(false);
  if (parts.keyActive) obstacle.store().SetInt(parts.key, 1);
}

platform::SoundPlayer* ObstacleBreak::FindSEAudio(const platform::Component& obstacle) {
  platform::GameObject* se = obstacle.scene().FindWithTag("SEAudio");
  // A null result is left for Wake to report, since the player is among the references it checks.
  return se ? se->GetComponent<platform::SoundPlayer>() : nullptr;
}

}  // namespace dungeon
