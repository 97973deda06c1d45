#include "platform/ui/UiRenderer.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/core/World.hpp"
#include "platform/ui/UiSystem.hpp"

namespace platform {
namespace {

// One texture fetch a pixel: every atlas page is a layer of one RGBA array texture, glyph pages
// as white with their coverage in alpha, so sprites and text share one formula. (Two samplers
// chosen per pixel cost llvmpipe both fetches.)
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aGlyph;
uniform vec2 uScreen;
uniform vec2 uLayers;  // the batch's sprite page and glyph page
out vec2 vUv;
out vec4 vColor;
flat out float vLayer;
void main() {
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
  vUv = aUv;
  vColor = aColor;
  vLayer = aGlyph > 0.5 ? uLayers.y : uLayers.x;
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
flat in float vLayer;
uniform sampler2DArray uPages;
out vec4 fragColor;
void main() {
  fragColor = texture(uPages, vec3(vUv, vLayer)) * vColor;
}
)";

static_assert(SpriteAtlas::kPageSize == GlyphAtlas::kPageSize, "the pages share one array texture");
constexpr int kPageSize = SpriteAtlas::kPageSize;

}  // namespace

UiRenderer::UiRenderer(UiSystem& ui) : ui_(ui), program_(kVertexShader, kFragmentShader) {
  glUseProgram(program_.id());
  glUniform1i(program_.Uniform("uPages"), 0);
  screenLoc_ = program_.Uniform("uScreen");
  layersLoc_ = program_.Uniform("uLayers");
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
  glDeleteTextures(1, &pages_);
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
  const auto& sprites = ui_.spriteAtlas().pages();
  const auto& glyphs = ui_.glyphAtlas().pages();
  const int layers = static_cast<int>(sprites.size() + glyphs.size());
  if (!pages_) glGenTextures(1, &pages_);
  glBindTexture(GL_TEXTURE_2D_ARRAY, pages_);
  if (layers != static_cast<int>(revisions_.size()) || static_cast<int>(sprites.size()) != spriteLayers_) {
    // A new page moves or adds layers: the array is made again and every page sent anew.
    spriteLayers_ = static_cast<int>(sprites.size());
    revisions_.assign(static_cast<size_t>(layers), -1);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, kPageSize, kPageSize, std::max(layers, 1), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (size_t i = 0; i < sprites.size(); ++i)
    if (revisions_[i] != sprites[i]->revision) {
      UploadLayer(static_cast<int>(i), sprites[i]->pixels.data());
      revisions_[i] = sprites[i]->revision;
    }
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const size_t layer = sprites.size() + i;
    if (revisions_[layer] == glyphs[i]->revision) continue;
    const std::vector<uint8_t>& coverage = glyphs[i]->coverage;
    std::vector<uint8_t> expanded(coverage.size() * 4);  // only while sending: 4 MiB a page
    for (size_t p = 0; p < coverage.size(); ++p) {
      expanded[p * 4] = expanded[p * 4 + 1] = expanded[p * 4 + 2] = 255;
      expanded[p * 4 + 3] = coverage[p];
    }
    UploadLayer(static_cast<int>(layer), expanded.data());
    revisions_[layer] = glyphs[i]->revision;
  }
}

void UiRenderer::UploadLayer(int layer, const uint8_t* rgba) {
  glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, kPageSize, kPageSize, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                  rgba);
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
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D_ARRAY, pages_);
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
    glUniform2f(layersLoc_, static_cast<float>(batch.spritePage),
                static_cast<float>(spriteLayers_ + batch.glyphPage));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<size_t>(batch.firstQuad) * 6 * sizeof(uint32_t)));
    ++drawCalls_;
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
  glBindVertexArray(0);
  if (depthWasOn) glEnable(GL_DEPTH_TEST);
  if (cullWasOn) glEnable(GL_CULL_FACE);
}

}  // namespace platform
