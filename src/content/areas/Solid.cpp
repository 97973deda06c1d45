/*
 * Makes a child object with a box collider and no renderer; the transform carries place and turn,
 * the collider only the size.
 */
#include "content/areas/Solid.hpp"

#include "platform/physics/BoxCollider.hpp"

namespace content {

void Solid(platform::Scene& s, platform::GameObject& parent, platform::Vec3 centre, platform::Vec3 size,
           platform::Vec3 euler) {
  platform::GameObject& o = s.CreateObject("Solid", &parent);
  o.transform().SetLocalPosition(centre);
  o.transform().SetLocalEulerAngles(euler);
  o.AddComponent<platform::BoxCollider>().size = size;
}

}  // namespace content
