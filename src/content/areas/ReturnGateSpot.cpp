/*
 * Builds a marker object with one child that draws the dais and its ring as a single merged mesh.
 * Callers get the marker, not the drawn child.
 */
#include "content/areas/ReturnGateSpot.hpp"

#include "content/areas/LandShaping.hpp"
#include "platform/render/MeshBuilder.hpp"
#include "platform/render/MeshRenderer.hpp"

namespace content {

platform::GameObject& BuildReturnGateSpot(platform::Scene& s, platform::GameObject& area, platform::Vec3 at,
                                          const platform::Mesh& dais, const platform::Mesh& ring) {
  platform::GameObject& spot = s.CreateObject("ReturnGateSpot", &area);
  spot.transform().SetLocalPosition(at);
  platform::MeshBuilder b;
  b.Append(dais, Place(platform::Vec3(0, 0.15f, 0)));
  // Halved in height only, so the ring keeps the width that fits the dais rim.
  b.Append(ring, Place(platform::Vec3(0, 0.3f, 0), platform::Vec3(0), platform::Vec3(1, 0.5f, 1)));
  platform::GameObject& base = s.CreateObject("Dais", &spot);
  base.AddComponent<platform::MeshRenderer>().mesh = b.Build();
  return spot;
}

}  // namespace content
