#pragma once
#include <cstdint>

#include "platform/render/SlotList.hpp"

namespace platform {

class Camera;
class MeshRenderer;
class ParticleSystem;
class RenderSettings;
class VirtualCamera;
class World;

// Everything drawable or viewing in the world, kept by the components themselves while they are
// live, so the renderer and the camera brain never search the scene. Exists headless too.
class RenderRegistry {
 public:
  // The world's registry, installed with the engine (platform::InstallEngine).
  static RenderRegistry& Of(World& world);

  SlotList<MeshRenderer> meshes;
  SlotList<ParticleSystem> particles;
  SlotList<Camera> cameras;
  SlotList<VirtualCamera> virtualCameras;
  RenderSettings* settings = nullptr;  // the live one, if any

  // Increases each time a virtual camera goes live: among equal priorities the latest wins.
  uint64_t NextActivation() { return ++activations_; }

 private:
  uint64_t activations_ = 0;
};

}  // namespace platform
