#include "platform/render/Renderer.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "platform/core/World.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Frustum.hpp"
#include "platform/render/GlProgram.hpp"
#include "platform/render/GpuMesh.hpp"
#include "platform/render/MeshInstance.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/ParticleBatch.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/RenderRegistry.hpp"
#include "platform/render/RenderScale.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/render/RenderTarget.hpp"
#include "platform/render/Shaders.hpp"
#include "platform/render/ShadowMap.hpp"
#include "platform/window/Window.hpp"

namespace platform {
namespace {

constexpr float kNormalOffset = 0.04f;  // metres; keeps lit faces off their own shadow

struct DrawItem {
  const MeshRenderer* renderer;
  size_t offset;  // byte offset of its instance
};

struct TransparentItem {
  float distance;
  const MeshRenderer* renderer;  // or
  const ParticleSystem* particles;
  size_t offset;
};

struct View {
  Mat4 view;
  Mat4 projection;
  Mat4 viewProjection;
  Vec3 position;
  glm::ivec4 pixels;  // x, y, width, height
};

MeshInstance MakeInstance(const MeshRenderer& r) {
  const Material& m = r.material;
  Vec4 color = m.baseColor;
  color.w *= m.opacity;
  return MeshInstance{r.transform().LocalToWorld(), color, Vec4(m.emissive, 0),
                      Vec4(m.unlit ? 1.0f : 0.0f, r.receiveShadows ? 1.0f : 0.0f, 0, 0)};
}

// Uniform locations, looked up once.
struct MeshUniforms {
  explicit MeshUniforms(const GlProgram& p)
      : viewProj(p.Uniform("uViewProj")),
        lightViewProj(p.Uniform("uLightViewProj")),
        normalOffset(p.Uniform("uNormalOffset")),
        toSun(p.Uniform("uToSun")),
        sunColor(p.Uniform("uSunColor")),
        skyAmbient(p.Uniform("uSkyAmbient")),
        groundAmbient(p.Uniform("uGroundAmbient")),
        fogColor(p.Uniform("uFogColor")),
        fogRange(p.Uniform("uFogRange")),
        cameraPos(p.Uniform("uCameraPos")),
        shadowMap(p.Uniform("uShadowMap")),
        shadowTexel(p.Uniform("uShadowTexel")),
        shadowStrength(p.Uniform("uShadowStrength")),
        shadowsOn(p.Uniform("uShadowsOn")) {}
  GLint viewProj, lightViewProj, normalOffset, toSun, sunColor, skyAmbient, groundAmbient, fogColor, fogRange,
      cameraPos, shadowMap, shadowTexel, shadowStrength, shadowsOn;
};

struct SkyUniforms {
  explicit SkyUniforms(const GlProgram& p)
      : invViewProj(p.Uniform("uInvViewProj")),
        top(p.Uniform("uTop")),
        horizon(p.Uniform("uHorizon")),
        bottom(p.Uniform("uBottom")),
        toSun(p.Uniform("uToSun")),
        sunColor(p.Uniform("uSunColor")) {}
  GLint invViewProj, top, horizon, bottom, toSun, sunColor;
};

struct ParticleUniforms {
  explicit ParticleUniforms(const GlProgram& p)
      : view(p.Uniform("uView")),
        proj(p.Uniform("uProj")),
        fogColor(p.Uniform("uFogColor")),
        fogRange(p.Uniform("uFogRange")) {}
  GLint view, proj, fogColor, fogRange;
};

void SetVec3(GLint at, Vec3 v) {
  glUniform3fv(at, 1, glm::value_ptr(v));
}
void SetMat4(GLint at, const Mat4& m) {
  glUniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace

struct Renderer::Impl {
  Impl(World& w, Window& win);

  void DrawFrame();
  void BindTarget();
  View MakeView(const Camera& camera) const;
  void DrawCamera(const Camera& camera, bool first);
  void Collect(const View& view, const Frustum* light);
  void WriteInstances(std::vector<DrawItem>& items);
  void Upload();
  void DrawRuns(const std::vector<DrawItem>& items);
  void CastShadows(const Mat4& lightViewProjection);
  void DrawSky(const View& view);
  void SetMeshUniforms(const View& view, const Mat4& lightViewProjection, bool shadows);
  void DrawOpaque();
  void DrawTransparent();
  void LeaveCleanState() const;

  World& world;
  Window& window;
  RenderRegistry& registry;
  std::shared_ptr<const void> contextLife = std::make_shared<char>(0);
  GlProgram meshProgram{shaders::kMeshVertex, shaders::kMeshFragment};
  GlProgram shadowProgram{shaders::kShadowVertex, shaders::kShadowFragment};
  GlProgram skyProgram{shaders::kSkyVertex, shaders::kSkyFragment};
  GlProgram particleProgram{shaders::kParticleVertex, shaders::kParticleFragment};
  MeshUniforms meshUniforms{meshProgram};
  GLint shadowViewProj = shadowProgram.Uniform("uLightViewProj");
  SkyUniforms skyUniforms{skyProgram};
  ParticleUniforms particleUniforms{particleProgram};
  ParticleBatch particleBatch{particleProgram.Uniform("uAdditive")};
  ShadowMap shadowMap;
  RenderTarget target;
  GLuint instanceBuffer = 0;
  GLuint emptyVao = 0;
  int hook = 0;

  RenderSettings::Values settings;
  float scale = 1;
  glm::ivec2 windowSize{1};
  glm::ivec2 renderSize{1};
  Stats stats;

  std::vector<Camera*> cameras;
  std::vector<DrawItem> opaque;
  std::vector<DrawItem> casters;
  std::vector<TransparentItem> transparent;
  std::vector<MeshInstance> instances;
};

Renderer::Impl::Impl(World& w, Window& win) : world(w), window(win), registry(RenderRegistry::Of(w)) {
  glGenBuffers(1, &instanceBuffer);
  glGenVertexArrays(1, &emptyVao);
}

Renderer::Renderer(World& world, Window& window) : impl_(std::make_unique<Impl>(world, window)) {
  impl_->hook = world.AddHook(
      Phase::kRender, [this] { DrawFrame(); }, World::kOrderRender3D);
}

Renderer::~Renderer() {
  impl_->world.RemoveHook(impl_->hook);
  glDeleteBuffers(1, &impl_->instanceBuffer);
  glDeleteVertexArrays(1, &impl_->emptyVao);
}

void Renderer::SetResolutionScale(float scale) {
  impl_->scale = ClampResolutionScale(scale);
}
float Renderer::ResolutionScale() const {
  return impl_->scale;
}
glm::ivec2 Renderer::RenderSize() const {
  return impl_->renderSize;
}
const Renderer::Stats& Renderer::LastFrameStats() const {
  return impl_->stats;
}
void Renderer::DrawFrame() {
  impl_->DrawFrame();
}

void Renderer::Impl::DrawFrame() {
  stats = {};
  windowSize = glm::max(window.DrawableSize(), glm::ivec2(1));
  renderSize = ScaledRenderSize(windowSize, scale);
  settings = registry.settings ? registry.settings->values : RenderSettings::Values{};
  cameras = registry.cameras.items();
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  BindTarget();
  glViewport(0, 0, renderSize.x, renderSize.y);
  glDepthMask(GL_TRUE);
  glClearColor(settings.fogColor.x, settings.fogColor.y, settings.fogColor.z, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (size_t i = 0; i < cameras.size(); ++i) DrawCamera(*cameras[i], i == 0);
  if (renderSize != windowSize) target.ResolveToWindow(windowSize);
  LeaveCleanState();
}

void Renderer::Impl::BindTarget() {
  if (renderSize != windowSize)
    target.Bind(renderSize);
  else
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

View Renderer::Impl::MakeView(const Camera& camera) const {
  const Vec4 vp = glm::clamp(camera.viewport, Vec4(0), Vec4(1));
  const glm::ivec4 pixels(static_cast<int>(vp.x * static_cast<float>(renderSize.x)),
                          static_cast<int>(vp.y * static_cast<float>(renderSize.y)),
                          std::max(1, static_cast<int>(vp.z * static_cast<float>(renderSize.x))),
                          std::max(1, static_cast<int>(vp.w * static_cast<float>(renderSize.y))));
  const float aspect = static_cast<float>(pixels.z) / static_cast<float>(pixels.w);
  const Mat4 view = camera.ViewMatrix();
  const Mat4 projection = camera.ProjectionMatrix(aspect);
  return View{view, projection, projection * view, camera.transform().position(), pixels};
}

void Renderer::Impl::DrawCamera(const Camera& camera, bool first) {
  const View view = MakeView(camera);
  const bool shadows = first && settings.shadows;
  const Vec3 toSun = -glm::normalize(settings.sunDirection);
  const float reach = settings.shadowDistance * 0.5f;
  const Mat4 lightViewProjection = ShadowMap::LightViewProjection(
      toSun, view.position + camera.transform().forward() * reach, reach * 1.15f);
  const Frustum lightFrustum(lightViewProjection);
  Collect(view, shadows ? &lightFrustum : nullptr);
  Upload();
  if (shadows) CastShadows(lightViewProjection);
  BindTarget();
  glViewport(view.pixels.x, view.pixels.y, view.pixels.z, view.pixels.w);
  if (!first) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(view.pixels.x, view.pixels.y, view.pixels.z, view.pixels.w);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  } else {
    DrawSky(view);
  }
  SetMeshUniforms(view, lightViewProjection, shadows);
  DrawOpaque();
  DrawTransparent();
}

void Renderer::Impl::Collect(const View& view, const Frustum* light) {
  opaque.clear();
  casters.clear();
  transparent.clear();
  instances.clear();
  const Frustum frustum(view.viewProjection);
  for (const MeshRenderer* r : registry.meshes.items()) {
    if (!r->mesh) continue;
    const Vec3 center = r->WorldBoundsCenter();
    const float radius = r->WorldBoundsRadius();
    const bool isTransparent = r->material.IsTransparent();
    if (light && r->castShadows && !isTransparent && light->IntersectsSphere(center, radius))
      casters.push_back(DrawItem{r, 0});
    if (!frustum.IntersectsSphere(center, radius)) {
      ++stats.meshesCulled;
      continue;
    }
    ++stats.meshesDrawn;
    if (isTransparent)
      transparent.push_back(TransparentItem{glm::distance(center, view.position), r, nullptr, 0});
    else
      opaque.push_back(DrawItem{r, 0});
  }
  for (const ParticleSystem* p : registry.particles.items())
    if (!p->Particles().empty())
      transparent.push_back(
          TransparentItem{glm::distance(p->transform().position(), view.position), nullptr, p, 0});
  stats.shadowCasters += static_cast<int>(casters.size());
  WriteInstances(opaque);
  WriteInstances(casters);
  std::sort(transparent.begin(), transparent.end(),
            [](const TransparentItem& a, const TransparentItem& b) { return a.distance > b.distance; });
  for (TransparentItem& t : transparent) {
    if (!t.renderer) continue;
    t.offset = instances.size() * sizeof(MeshInstance);
    instances.push_back(MakeInstance(*t.renderer));
  }
}

void Renderer::Impl::WriteInstances(std::vector<DrawItem>& items) {
  std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    return a.renderer->mesh.get() < b.renderer->mesh.get();
  });
  for (DrawItem& item : items) {
    item.offset = instances.size() * sizeof(MeshInstance);
    instances.push_back(MakeInstance(*item.renderer));
  }
}

void Renderer::Impl::Upload() {
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)),
               instances.data(), GL_STREAM_DRAW);
}

void Renderer::Impl::DrawRuns(const std::vector<DrawItem>& items) {
  for (size_t i = 0; i < items.size();) {
    const Mesh* mesh = items[i].renderer->mesh.get();
    size_t end = i + 1;
    while (end < items.size() && items[end].renderer->mesh.get() == mesh) ++end;
    GpuMesh::Of(*mesh, instanceBuffer, contextLife).Draw(items[i].offset, static_cast<int>(end - i));
    ++stats.drawCalls;
    i = end;
  }
}

void Renderer::Impl::CastShadows(const Mat4& lightViewProjection) {
  shadowMap.BeginCasting();
  glUseProgram(shadowProgram.id());
  SetMat4(shadowViewProj, lightViewProjection);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.0f);
  DrawRuns(casters);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void Renderer::Impl::DrawSky(const View& view) {
  glUseProgram(skyProgram.id());
  SetMat4(skyUniforms.invViewProj, glm::inverse(view.viewProjection));
  SetVec3(skyUniforms.top, settings.skyTop);
  SetVec3(skyUniforms.horizon, settings.skyHorizon);
  SetVec3(skyUniforms.bottom, settings.skyBottom);
  SetVec3(skyUniforms.toSun, -glm::normalize(settings.sunDirection));
  SetVec3(skyUniforms.sunColor, settings.sunColor);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glBindVertexArray(emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats.drawCalls;
}

void Renderer::Impl::SetMeshUniforms(const View& view, const Mat4& lightViewProjection, bool shadows) {
  const MeshUniforms& m = meshUniforms;
  glUseProgram(meshProgram.id());
  SetMat4(m.viewProj, view.viewProjection);
  SetMat4(m.lightViewProj, lightViewProjection);
  glUniform1f(m.normalOffset, kNormalOffset);
  SetVec3(m.toSun, -glm::normalize(settings.sunDirection));
  SetVec3(m.sunColor, settings.sunColor * settings.sunIntensity);
  SetVec3(m.skyAmbient, settings.skyAmbient);
  SetVec3(m.groundAmbient, settings.groundAmbient);
  SetVec3(m.fogColor, settings.fogColor);
  glUniform2f(m.fogRange, settings.fogStart, settings.fogEnd);
  SetVec3(m.cameraPos, view.position);
  glUniform1i(m.shadowMap, 0);
  glUniform1f(m.shadowTexel, 1.0f / static_cast<float>(ShadowMap::kSize));
  glUniform1f(m.shadowStrength, settings.shadowStrength);
  glUniform1i(m.shadowsOn, shadows ? 1 : 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, shadowMap.texture());

  const ParticleUniforms& q = particleUniforms;
  glUseProgram(particleProgram.id());
  SetMat4(q.view, view.view);
  SetMat4(q.proj, view.projection);
  SetVec3(q.fogColor, settings.fogColor);
  glUniform2f(q.fogRange, settings.fogStart, settings.fogEnd);
}

void Renderer::Impl::DrawOpaque() {
  glUseProgram(meshProgram.id());
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);
  DrawRuns(opaque);
}

void Renderer::Impl::DrawTransparent() {
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const TransparentItem& t : transparent) {
    if (t.renderer) {
      glUseProgram(meshProgram.id());
      glEnable(GL_CULL_FACE);
      GpuMesh::Of(*t.renderer->mesh, instanceBuffer, contextLife).Draw(t.offset, 1);
      ++stats.drawCalls;
    } else {
      glUseProgram(particleProgram.id());
      glDisable(GL_CULL_FACE);
      stats.particlesDrawn += particleBatch.Draw(*t.particles);
      ++stats.drawCalls;
    }
  }
}

void Renderer::Impl::LeaveCleanState() const {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, windowSize.x, windowSize.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glFrontFace(GL_CCW);
  glUseProgram(0);
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace platform
