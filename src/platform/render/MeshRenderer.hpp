#pragma once
#include "platform/core/Component.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Mesh.hpp"

namespace platform {

// Draws a mesh at its object's transform. Renderers sharing one mesh are drawn as one instanced
// batch, so a scene of thousands of small parts stays cheap. Works headless (nothing is drawn).
class MeshRenderer : public Component {
 public:
  MeshPtr mesh;
  Material material;
  bool castShadows = true;
  bool receiveShadows = true;
  // Never moves, changes or turns: its shadow is kept from frame to frame while the shadow box
  // stands (the scenery; set before it is first drawn).
  bool stationary = false;

  // Fades: sets the material's opacity (0..1), which moves it to the transparent pass below 1.
  void SetOpacity(float opacity);

  // World-space bounding sphere of the mesh at the object's current placement.
  Vec3 WorldBoundsCenter() const;
  float WorldBoundsRadius() const;

  void OnEnable() override;
  void OnDisable() override;

  int registrySlot = -1;  // owned by the registry
};

}  // namespace platform
