/*
 * Gives a character a cheap fake shadow: an unlit, transparent mesh parented to it, so it follows
 * without further updates.
 */
#include "content/effects/ShadowBlob.hpp"

#include "platform/render/MeshRenderer.hpp"
#include "platform/render/Primitives.hpp"

namespace content::effects {

platform::GameObject& AddShadowBlob(platform::Scene& scene, platform::GameObject& character, float feetY,
                                    float radius) {
  platform::GameObject& blob = scene.CreateObject("ShadowBlob", &character);
  // feetY is a local height: -1 puts the blob at -0.97. The gap prevents flickering against the
  // floor.
  blob.transform().SetLocalPosition(platform::Vec3(0, feetY + 0.03f, 0));  // just above the ground
  auto& r = blob.AddComponent<platform::MeshRenderer>();
  r.mesh = platform::primitives::ShadowBlob(radius, 0.45f);
  r.material.unlit = true;
  r.material.transparent = true;
  r.castShadows = false;
  r.receiveShadows = false;
  return blob;
}

}  // namespace content::effects
