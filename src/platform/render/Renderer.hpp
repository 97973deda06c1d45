#pragma once
#include <memory>

#include "platform/core/Math.hpp"

namespace platform {

class Window;
class World;

// The forward renderer, a World service installed by the App when a window exists:
//   world.AddService<Renderer>(world, window);
// It then draws every frame in Phase::kRender at World::kOrderRender3D: for each live Camera (by
// depth) the sun's shadow map, opaque meshes (instanced per shared mesh, frustum-culled, front to
// back), the sky gradient where they left gaps, then meshes and particles of the transparent pass
// from far to near, all with the scene's RenderSettings (fog, ambient, sun). With a resolution
// scale below 1 it draws into an off-screen target and stretches it onto the window before
// returning, so the UI after it draws at full window resolution.
//
// GL state left for whoever draws next (the UI): the window's framebuffer bound, viewport the whole
// drawable, depth test, blending, culling and scissor off, depth writes on, front face CCW, no
// program, vertex array, array buffer or texture bound, texture unit 0 active.
class Renderer {
 public:
  struct Stats {
    int drawCalls = 0;
    int meshesDrawn = 0;
    int meshesCulled = 0;
    int shadowCasters = 0;
    int particlesDrawn = 0;
    int triangles = 0;  // camera and shadow passes together
  };

  Renderer(World& world, Window& window);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Fraction of the window's size the 3D view is drawn at, kept to 0.25..1; 1 by default.
  void SetResolutionScale(float scale);
  float ResolutionScale() const;
  // The off-screen size of the last frame, in pixels.
  glm::ivec2 RenderSize() const;
  const Stats& LastFrameStats() const;

  void DrawFrame();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
