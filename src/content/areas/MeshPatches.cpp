/*
 * Sorts static parts into ground squares by x and z, then turns each square's builder into one
 * object.
 */
#include "content/areas/MeshPatches.hpp"

#include <cmath>

#include "platform/render/MeshRenderer.hpp"

namespace content {

platform::MeshBuilder& MeshPatches::At(platform::Vec3 p) {
  // floor, not a bare cast, keeps squares even across zero: x = -1 falls in patch -1, not 0. A
  // patch's builder is created on first use.
  return patches_[{static_cast<int>(std::floor(p.x / kPatch)), static_cast<int>(std::floor(p.z / kPatch))}];
}

void MeshPatches::Build(platform::Scene& s, platform::GameObject& parent, const std::string& name,
                        std::vector<platform::MeshRenderer*>& out,
                        const std::function<platform::MeshPtr(platform::MeshPtr)>& finish) {
  for (auto& [key, builder] : patches_) {
    platform::GameObject& o = s.CreateObject(name, &parent);
    auto& renderer = o.AddComponent<platform::MeshRenderer>();
    renderer.mesh = finish ? finish(builder.Build()) : builder.Build();
    renderer.stationary = true;
    out.push_back(&renderer);
  }
}

}  // namespace content
