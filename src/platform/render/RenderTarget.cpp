/*
 * Owns one framebuffer with its colour and depth renderbuffers, made on the first Bind and remade
 * when the size differs. The GL context must be current in each call that touches them, the
 * destructor included.
 */
#include "platform/render/RenderTarget.hpp"

namespace platform {

RenderTarget::~RenderTarget() {
  Release();
}

void RenderTarget::Release() {
  if (!framebuffer_) return;
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &color_);
  glDeleteRenderbuffers(1, &depth_);
  // Zeroed names make a second Release do nothing and the next Bind allocate.
  framebuffer_ = color_ = depth_ = 0;
}

void RenderTarget::Bind(glm::ivec2 size) {
  if (size != size_ || !framebuffer_) {
    Release();
    size_ = size;
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void RenderTarget::ResolveToWindow(glm::ivec2 windowSize) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Linear filtering is allowed because only colour is copied; a depth blit would need GL_NEAREST.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, windowSize.x, windowSize.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTarget::CopyInto(glm::ivec4 pixels) const {
  // Binds only the read side, so the caller's draw framebuffer stays the destination.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBlitFramebuffer(0, 0, size_.x, size_.y, pixels.x, pixels.y, pixels.x + pixels.z, pixels.y + pixels.w,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace platform
