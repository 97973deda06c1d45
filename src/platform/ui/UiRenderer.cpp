/*
 * Draws the frame's UI quads into the default framebuffer with OpenGL. Render has the UiSystem
 * fill the mesh, sends atlas pages whose revision changed, copies the vertices into a buffer and
 * issues one indexed draw a batch. The constructor makes programs, samplers and the vertex array
 * once, while buffer storage and page textures are made when a frame first needs them. A GL
 * context must be current for construction, rendering and destruction.
 */
#include "platform/ui/UiRenderer.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/core/World.hpp"
#include "platform/ui/UiSystem.hpp"

namespace platform {
namespace {

// One texture fetch a pixel: sprite pages are layers of one RGBA array texture, glyph pages of
// one coverage array read as white with the coverage in alpha, so sprites and text share one
// formula. (Two samplers chosen per pixel cost llvmpipe both fetches, so the texture and its
// filter are chosen per batch.)
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";

// The third texture coordinate picks the array layer, which is why the page number comes as a
// float. With uCoverage at 0 the mix leaves a sprite's texel as it is; at 1 it gives white with
// the red channel as alpha.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2DArray uPages;
uniform float uLayer;  // the batch's page
out vec4 fragColor;
#ifdef COVERAGE_IN_RED
uniform float uCoverage;  // 1 in a glyph batch
#endif
void main() {
  vec4 texel = texture(uPages, vec3(vUv, uLayer));
#ifdef COVERAGE_IN_RED
  texel = mix(texel, vec4(1.0, 1.0, 1.0, texel.r), uCoverage);
#endif
  fragColor = texel * vColor;
}
)";

// Plain-colour quads: no texture, the cheapest fill llvmpipe has.
constexpr const char* kPlainFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = vColor;
}
)";

// WebGL2 has no texture swizzle: there the shader reads a glyph page's red channel as coverage.
#ifdef __EMSCRIPTEN__
constexpr const char* kFragmentPrelude = "#define COVERAGE_IN_RED 1\n";
#else
constexpr const char* kFragmentPrelude = "";
#endif

static_assert(SpriteAtlas::kPageSize == GlyphAtlas::kPageSize, "both kinds of page are sent at one size");
constexpr int kPageSize = SpriteAtlas::kPageSize;

// Sends the pages that changed since last time; a new page remakes the array and sends all anew.
template <typename Pages, typename Bytes>
void SendChanged(uint32_t& texture, std::vector<int>& revisions, const Pages& pages, GLint internalFormat,
                 GLenum format, Bytes bytesOf) {
  if (!texture) glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
  // Giving the array new storage loses its contents, so the revisions are set to -1 to make the
  // loop below send the pages again. This counts on a page's own revision not being -1.
  if (pages.size() != revisions.size()) {
    revisions.assign(pages.size(), -1);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, internalFormat, kPageSize, kPageSize,
                 std::max(static_cast<GLsizei>(pages.size()), 1), 0, format, GL_UNSIGNED_BYTE, nullptr);
  }
  // Rows are read as tightly packed; the default alignment of 4 could expect padding after rows of
  // one-byte coverage.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (size_t i = 0; i < pages.size(); ++i) {
    if (revisions[i] == pages[i]->revision) continue;
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, static_cast<GLint>(i), kPageSize, kPageSize, 1, format,
                    GL_UNSIGNED_BYTE, bytesOf(*pages[i]));
    revisions[i] = pages[i]->revision;
  }
}

}  // namespace

UiRenderer::UiRenderer(UiSystem& ui)
    : ui_(ui),
      program_(kVertexShader, kFragmentShader, kFragmentPrelude),
      plainProgram_(kVertexShader, kPlainFragmentShader) {
  // glUniform1i writes to the program in use. The texture unit stays 0, so it is set once here,
  // while the screen size is set in each drawn frame.
  glUseProgram(program_.id());
  glUniform1i(program_.Uniform("uPages"), 0);
  screenLoc_ = program_.Uniform("uScreen");
  plainScreenLoc_ = plainProgram_.Uniform("uScreen");
  layerLoc_ = program_.Uniform("uLayer");
  coverageLoc_ = program_.Uniform("uCoverage");
  // A bound sampler replaces the texture's own filter and wrap settings. The default minifying
  // filter expects mipmaps, which the page textures don't have.
  glGenSamplers(2, samplers_);
  for (const GLuint sampler : samplers_) {
    const GLint filter = sampler == samplers_[kGlyphSampler] ? GL_NEAREST : GL_LINEAR;
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filter);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ebo_);
  // The vertex array records the attribute pointers with the buffer bound at each call, and the
  // index buffer binding too, so Render needs to bind just vao_ to get them back.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  // GL_TRUE maps the bytes 0 to 255 onto 0 to 1 for the shader, undoing PackColor.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(UiVertex, color)));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
  glBindVertexArray(0);
}

// OpenGL ignores the name 0, so page textures that were not yet made need no check.
UiRenderer::~UiRenderer() {
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ebo_);
  glDeleteVertexArrays(1, &vao_);
  glDeleteTextures(1, &spritePages_);
  glDeleteTextures(1, &glyphPages_);
  glDeleteSamplers(2, samplers_);
}

// The hook holds a reference to the service, so the renderer must outlive the hook's last call.
// The size is asked for at each call, which lets the viewport follow a resized window.
UiRenderer& UiRenderer::Install(World& world, std::function<glm::ivec2()> drawable) {
  UiRenderer& renderer = world.AddService<UiRenderer>(UiSystem::Of(world));
  world.AddHook(
      Phase::kRender, [&renderer, drawable = std::move(drawable)] { renderer.Render(drawable()); },
      World::kOrderRenderUi);
  return renderer;
}

// Call it with vao_ bound, because binding the index buffer is recorded in the current vertex
// array.
void UiRenderer::EnsureCapacity(size_t quads) {
  if (quads <= quadCapacity_) return;
  // At least doubling keeps reallocation rare while the UI grows: with room for 100 quads, a
  // request for 101 makes room for 200.
  quadCapacity_ = std::max(quads, quadCapacity_ * 2);
  std::vector<uint32_t> indices(quadCapacity_ * 6);
  for (size_t q = 0; q < quadCapacity_; ++q) {
    const auto base = static_cast<uint32_t>(q * 4);
    // Two triangles share the diagonal from lower left to upper right: quad 1 uses vertices 4, 5,
    // 6 and 4, 6, 7. The pattern doesn't depend on the frame, so the indices are written again
    // just when the capacity grows.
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
  SendChanged(spritePages_, spriteRevisions_, ui_.spriteAtlas().pages(), GL_RGBA8, GL_RGBA,
              [](const SpriteAtlas::Page& page) { return page.pixels.data(); });
  // Has to be read before SendChanged, which makes the texture.
  const bool madeGlyphPages = glyphPages_ == 0;
  SendChanged(glyphPages_, glyphRevisions_, ui_.glyphAtlas().pages(), GL_R8, GL_RED,
              [](const GlyphAtlas::Page& page) { return page.coverage.data(); });
  // SendChanged leaves the glyph texture bound, so these settings reach it. Swizzle belongs to the
  // texture and survives new storage, so once is enough.
  if (madeGlyphPages && coverageLoc_ < 0) {  // elsewhere the texture does it
    // Coverage alone, a quarter of the memory of RGBA, read as white with the coverage in alpha.
    // One channel at a time: OpenGL ES (WebGL2) has no four-channel swizzle call.
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_SWIZZLE_A, GL_RED);
  }
}

void UiRenderer::Render(glm::ivec2 drawableSize) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // The size goes first because the canvases are laid out for it when the mesh is built.
  ui_.SetScreenSize(Vec2(drawableSize));
  ui_.BuildMesh(mesh_);
  drawCalls_ = 0;
  if (mesh_.quadCount() == 0) return;
  // Comes after BuildMesh, since drawing text may rasterise new glyphs into the atlas; sent
  // earlier, they would be missing from this frame.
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
  // Alpha has its own source factor so an opaque target stays opaque: 0.5 over 1 gives 0.5 + 0.5 =
  // 1, where SRC_ALPHA would give 0.25 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glViewport(0, 0, drawableSize.x, drawableSize.y);
  glActiveTexture(GL_TEXTURE0);
  const Vec2 screen(drawableSize);
  glUseProgram(plainProgram_.id());
  glUniform2f(plainScreenLoc_, screen.x, screen.y);
  // The textured program is bound last, to agree with plainBound starting as false.
  glUseProgram(program_.id());
  glUniform2f(screenLoc_, screen.x, screen.y);
  bool plainBound = false;
  for (const UiBatch& batch : mesh_.batches()) {
    if (batch.quadCount == 0) continue;
    if (batch.clipped) {
      glEnable(GL_SCISSOR_TEST);
      // Rounded outwards so partly covered pixels are kept: 10.4 to 20.2 becomes 10 to 21, a width
      // of 11. Mesh and scissor both count from the bottom left, so nothing is flipped. The size
      // is held at 0 or more because glScissor rejects negative values.
      const glm::ivec2 lo = glm::ivec2(glm::floor(batch.clip.min)),
                       hi = glm::ivec2(glm::ceil(batch.clip.max()));
      glScissor(lo.x, lo.y, std::max(0, hi.x - lo.x), std::max(0, hi.y - lo.y));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    if (batch.plain != plainBound) glUseProgram(batch.plain ? plainProgram_.id() : program_.id());
    plainBound = batch.plain;
    if (!batch.plain) {
      glBindTexture(GL_TEXTURE_2D_ARRAY, batch.glyph ? glyphPages_ : spritePages_);
      glBindSampler(0, samplers_[batch.glyph ? kGlyphSampler : kSpriteSampler]);
      glUniform1f(layerLoc_, static_cast<float>(batch.page));
      if (coverageLoc_ >= 0) glUniform1f(coverageLoc_, batch.glyph ? 1.0f : 0.0f);
    }
    // The last argument is a byte offset into the index buffer: a batch starting at quad 3 begins
    // at index 18, byte 72.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<size_t>(batch.firstQuad) * 6 * sizeof(uint32_t)));
    ++drawCalls_;
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  // A sampler left on unit 0 would override the filtering of whatever texture is drawn from that
  // unit next.
  glBindSampler(0, 0);
  glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
  glBindVertexArray(0);
  if (depthWasOn) glEnable(GL_DEPTH_TEST);
  if (cullWasOn) glEnable(GL_CULL_FACE);
}

}  // namespace platform
