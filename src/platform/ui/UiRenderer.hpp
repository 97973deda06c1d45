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
// (sprite page, glyph page, clip), atlas pages uploaded when they change.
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
  void UploadLayer(int layer, const uint8_t* rgba);
  void EnsureCapacity(size_t quads);

  UiSystem& ui_;
  UiMesh mesh_;
  GlProgram program_;
  uint32_t vao_ = 0, vbo_ = 0, ebo_ = 0;
  int screenLoc_ = -1;
  size_t quadCapacity_ = 0;
  int layersLoc_ = -1;
  uint32_t pages_ = 0;  // the array texture: sprite pages, then glyph pages
  int spriteLayers_ = 0;
  std::vector<int> revisions_;  // per layer, of the page last sent
  int drawCalls_ = 0;
};

}  // namespace platform
