#include "platform/ui/UiRenderer.hpp"

#include <epoxy/gl.h>

#include <cstddef>
#include <string>

#include "platform/core/World.hpp"
#include "platform/ui/UiSystem.hpp"

namespace platform {
namespace {

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aGlyph;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out float vGlyph;
void main() {
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
  vUv = aUv;
  vColor = aColor;
  vGlyph = aGlyph;
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in float vGlyph;
uniform sampler2D uSprites;
uniform sampler2D uGlyphs;
out vec4 fragColor;
void main() {
  vec4 texel = vGlyph > 0.5 ? vec4(1.0, 1.0, 1.0, texture(uGlyphs, vUv).r) : texture(uSprites, vUv);
  fragColor = texel * vColor;
}
)";

GLuint NewTexture() {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

// Uploads every page whose revision moved since the last upload.
template <class Pages>
void Sync(const Pages& pages, std::vector<uint32_t>& textures, std::vector<int>& revisions, GLenum format,
          int size, auto pixelsOf) {
  for (size_t i = 0; i < pages.size(); ++i) {
    if (i == textures.size()) {
      textures.push_back(NewTexture());
      revisions.push_back(-1);
    }
    if (revisions[i] == pages[i]->revision) continue;
    glBindTexture(GL_TEXTURE_2D, textures[i]);
    glTexImage2D(GL_TEXTURE_2D, 0, format == GL_RED ? GL_R8 : GL_RGBA8, size, size, 0, format,
                 GL_UNSIGNED_BYTE, pixelsOf(*pages[i]));
    revisions[i] = pages[i]->revision;
  }
}

}  // namespace

UiRenderer::UiRenderer(UiSystem& ui) : ui_(ui), program_(kVertexShader, kFragmentShader) {
  glUseProgram(program_.id());
  glUniform1i(program_.Uniform("uSprites"), 0);
  glUniform1i(program_.Uniform("uGlyphs"), 1);
  screenLoc_ = program_.Uniform("uScreen");
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ebo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(UiVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, glyph)));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
  glBindVertexArray(0);
}

UiRenderer::~UiRenderer() {
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ebo_);
  glDeleteVertexArrays(1, &vao_);
  glDeleteTextures(static_cast<GLsizei>(spriteTextures_.size()), spriteTextures_.data());
  glDeleteTextures(static_cast<GLsizei>(glyphTextures_.size()), glyphTextures_.data());
}

UiRenderer& UiRenderer::Install(World& world, std::function<glm::ivec2()> drawable) {
  UiRenderer& renderer = world.AddService<UiRenderer>(UiSystem::Of(world));
  world.AddHook(
      Phase::kRender, [&renderer, drawable = std::move(drawable)] { renderer.Render(drawable()); },
      World::kOrderRenderUi);
  return renderer;
}

void UiRenderer::EnsureCapacity(size_t quads) {
  if (quads <= quadCapacity_) return;
  quadCapacity_ = std::max(quads, quadCapacity_ * 2);
  std::vector<uint32_t> indices(quadCapacity_ * 6);
  for (size_t q = 0; q < quadCapacity_; ++q) {
    const auto base = static_cast<uint32_t>(q * 4);
    const uint32_t quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    std::copy(quad, quad + 6, indices.begin() + static_cast<ptrdiff_t>(q * 6));
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadCapacity_ * 4 * sizeof(UiVertex)), nullptr,
               GL_STREAM_DRAW);
}

void UiRenderer::UploadPages() {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  Sync(ui_.spriteAtlas().pages(), spriteTextures_, spriteRevisions_, GL_RGBA, SpriteAtlas::kPageSize,
       [](const SpriteAtlas::Page& p) { return p.pixels.data(); });
  Sync(ui_.glyphAtlas().pages(), glyphTextures_, glyphRevisions_, GL_RED, GlyphAtlas::kPageSize,
       [](const GlyphAtlas::Page& p) { return p.coverage.data(); });
}

void UiRenderer::Render(glm::ivec2 drawableSize) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  ui_.SetScreenSize(Vec2(drawableSize));
  ui_.BuildMesh(mesh_);
  drawCalls_ = 0;
  if (mesh_.quadCount() == 0) return;
  UploadPages();
  glBindVertexArray(vao_);
  EnsureCapacity(mesh_.quadCount());
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(mesh_.vertices().size() * sizeof(UiVertex)),
                  mesh_.vertices().data());
  const GLboolean depthWasOn = glIsEnabled(GL_DEPTH_TEST), cullWasOn = glIsEnabled(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glViewport(0, 0, drawableSize.x, drawableSize.y);
  glUseProgram(program_.id());
  glUniform2f(screenLoc_, static_cast<float>(drawableSize.x), static_cast<float>(drawableSize.y));
  for (const UiBatch& batch : mesh_.batches()) {
    if (batch.quadCount == 0) continue;
    if (batch.clipped) {
      glEnable(GL_SCISSOR_TEST);
      const glm::ivec2 lo = glm::ivec2(glm::floor(batch.clip.min)),
                       hi = glm::ivec2(glm::ceil(batch.clip.max()));
      glScissor(lo.x, lo.y, std::max(0, hi.x - lo.x), std::max(0, hi.y - lo.y));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, spriteTextures_[static_cast<size_t>(batch.spritePage)]);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, glyphTextures_[static_cast<size_t>(batch.glyphPage)]);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<size_t>(batch.firstQuad) * 6 * sizeof(uint32_t)));
    ++drawCalls_;
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(0);
  if (depthWasOn) glEnable(GL_DEPTH_TEST);
  if (cullWasOn) glEnable(GL_CULL_FACE);
}

}  // namespace platform
