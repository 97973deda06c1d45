#pragma once
#include <epoxy/gl.h>

#include "platform/core/Math.hpp"

namespace platform {

// Off-screen colour and depth: the 3D view when the render-resolution scale is below 1, then
// stretched onto the window; a lagging camera's last picture.
class RenderTarget {
 public:
  RenderTarget() = default;
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // Binds it for drawing at `size`, reallocating only when the size changes.
  void Bind(glm::ivec2 size);
  // Copies it, filtered, onto the whole of the window's framebuffer and binds the window's.
  void ResolveToWindow(glm::ivec2 windowSize) const;
  // Copies it unscaled into `pixels` (x, y, width, height) of the framebuffer bound for drawing.
  void CopyInto(glm::ivec4 pixels) const;
  glm::ivec2 size() const { return size_; }

 private:
  void Release();

  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
  glm::ivec2 size_{0};
};

}  // namespace platform
