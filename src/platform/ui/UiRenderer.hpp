#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/render/GlProgram.hpp"
#include "platform/ui/UiMesh.hpp"

namespace platform {

class UiSystem;
class World;

// Draws the UI with OpenGL over the 3D frame at full window resolution: one draw call per batch
// (glyphs, sprites or plain colour, page, clip), atlas pages uploaded when they change.
class UiRenderer {
 public:
  explicit UiRenderer(UiSystem& ui);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Adds the renderer as a world service with its frame hook; `drawable` gives the window's pixels.
  static UiRenderer& Install(World& world, std::function<glm::ivec2()> drawable);
  void Render(glm::ivec2 drawableSize);
  int lastDrawCalls() const { return drawCalls_; }
  int lastTriangles() const { return static_cast<int>(mesh_.quadCount()) * 2; }

 private:
  void UploadPages();
  void EnsureCapacity(size_t quads);

  UiSystem& ui_;
  UiMesh mesh_;
  GlProgram program_;
  GlProgram plainProgram_;  // for plain-colour batches
  uint32_t vao_ = 0, vbo_ = 0, ebo_ = 0;
  int screenLoc_ = -1, plainScreenLoc_ = -1;
  size_t quadCapacity_ = 0;
  int layerLoc_ = -1;
  int coverageLoc_ = -1;  // only where the shader reads coverage itself (no swizzle)
  enum { kSpriteSampler, kGlyphSampler };
  uint32_t samplers_[2] = {0, 0};
  uint32_t spritePages_ = 0, glyphPages_ = 0;          // array textures, a layer a page
  std::vector<int> spriteRevisions_, glyphRevisions_;  // per layer, of the page last sent
  int drawCalls_ = 0;
};

}  // namespace platform
