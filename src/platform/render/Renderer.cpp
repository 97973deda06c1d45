/*
 * Draws the world's 3D view once a frame from a hook in the render phase. DrawFrame copies the
 * settings and cameras, refreshes the lagging pictures, then draws the cameras in depth order. For
 * each view drawn, Collect sorts the scene into lists of opaque, casting and transparent items and
 * writes all their instances into one array; Upload sends it, and the passes draw from it by byte
 * offset. Those lists are shared by all views, so one view must be drawn to its end before the
 * next Collect. Only the first camera gets shadows and sky.
 */
#include "platform/render/Renderer.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <glm/gtc/type_ptr.hpp>
#include <iterator>
#include <limits>
#include <vector>

#include "platform/core/World.hpp"
#include "platform/render/BatchOrder.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/FlushPacer.hpp"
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
#include "platform/render/ShadowAnchor.hpp"
#include "platform/render/ShadowMap.hpp"
#include "platform/window/Window.hpp"

namespace platform {
namespace {

constexpr float kNormalOffset = 0.04f;  // metres; keeps lit faces off their own shadow
// Measured on llvmpipe: every flush starts each rasterizer thread on a scene of its own, which
// costs process CPU (40000 saves 1 to 3 ms a frame against 12000 in the hub and the forest at the
// same wall time); flushing never would leave them idle while the whole frame is binned.
constexpr int kTrianglesPerFlush = 40000;
// The sky's grid: cells of about 27 pixels at 1280 x 720, fine enough for the sun's disc.
constexpr int kSkyColumns = 48;
constexpr int kSkyRows = 27;

// One entry of the back-to-front list: exactly one of the two pointers is set. The offset counts
// only for a renderer and is filled in after sorting.
struct TransparentItem {
  float distance;
  const MeshRenderer* renderer;  // or
  const ParticleSystem* particles;
  size_t offset;
};

// A moving caster held back until Collect has seen every mesh, because the test of its shadow
// needs the lowest receiver in view.
struct CasterCandidate {
  const MeshRenderer* renderer;
  Vec3 center;
  float radius;
};

// The last picture of a camera that redraws only every few frames.
struct LaggingView {
  RenderTarget target;
  // Compared by address only, to tell whether the picture in this slot was made for the camera now
  // asking.
  const Camera* camera = nullptr;
  long drawnFrame = -1;
};

// One camera's matrices and pixel rectangle for one frame. The rectangle is in pixels of the
// render size, not of the window, which differ when the scale is below 1.
struct View {
  const Camera* camera;
  Mat4 view;
  Mat4 projection;
  Mat4 viewProjection;
  Vec3 position;
  glm::ivec4 pixels;  // x, y, width, height
};

// Packs what the shader needs per instance. Opacity multiplies the base colour's alpha, so 0.8 at
// opacity 0.5 gives 0.4; the two flags travel as 0 or 1 in a vector.
MeshInstance MakeInstance(const MeshRenderer& r) {
  const Material& m = r.material;
  Vec4 color = m.baseColor;
  color.w *= m.opacity;
  return MeshInstance{r.transform().LocalToWorld(), color, Vec4(m.emissive, 0),
                      Vec4(m.unlit ? 1.0f : 0.0f, r.receiveShadows ? 1.0f : 0.0f, 0, 0)};
}

// World height of the bottom of a renderer's box.
float LowestPoint(const MeshRenderer& r) {
  const Mat4& m = r.transform().LocalToWorld();
  const Vec3 half = (r.mesh->boundsMax() - r.mesh->boundsMin()) * 0.5f;
  const float centerY = (m * Vec4(r.mesh->boundsCenter(), 1)).y;
  // The y row of the matrix tells how far each local axis reaches up or down; absolute values add
  // the worst corner. Unrotated and unscaled, a half height of 2 around y = 5 gives 3.
  return centerY - (std::abs(m[0].y) * half.x + std::abs(m[1].y) * half.y + std::abs(m[2].y) * half.z);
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
        shadowStrength(p.Uniform("uShadowStrength")) {}
  GLint viewProj, lightViewProj, normalOffset, toSun, sunColor, skyAmbient, groundAmbient, fogColor, fogRange,
      cameraPos, shadowMap, shadowStrength;
};

// The lit program in one of its two builds, with its uniforms.
struct MeshPass {
  explicit MeshPass(const char* prelude)
      : program(shaders::kMeshVertex, shaders::kMeshFragment, prelude), uniforms(program) {}
  // Must stay declared before the uniforms: members are built in declaration order, and the
  // uniforms are looked up in this program.
  GlProgram program;
  MeshUniforms uniforms;
};

struct SkyUniforms {
  explicit SkyUniforms(const GlProgram& p)
      : ndcToRay(p.Uniform("uNdcToRay")),
        cells(p.Uniform("uCells")),
        top(p.Uniform("uTop")),
        horizon(p.Uniform("uHorizon")),
        bottom(p.Uniform("uBottom")),
        toSun(p.Uniform("uToSun")),
        sunColor(p.Uniform("uSunColor")) {}
  GLint ndcToRay, cells, top, horizon, bottom, toSun, sunColor;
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

// Maps (x, y, 1) in normalised device coordinates to the world direction of the view ray there:
// the rays of the corners of the near plane, which a perspective view interpolates linearly.
glm::mat3 SkyRays(const View& view) {
  const Mat4 inverse = glm::inverse(view.viewProjection);
  const auto ray = [&](float x, float y) {
    const Vec4 nearPoint = inverse * Vec4(x, y, -1, 1), farPoint = inverse * Vec4(x, y, 1, 1);
    return Vec3(farPoint) / farPoint.w - Vec3(nearPoint) / nearPoint.w;
  };
  const Vec3 center = ray(0, 0);
  // The columns are the change per unit of x, the change per unit of y and the centre ray, so (1,
  // 0, 1) gives back ray(1, 0) and (0, 0, 1) the centre.
  return glm::mat3(ray(1, 0) - center, ray(0, 1) - center, center);
}

// Tells whether a sphere would cover fewer pixels than the camera cares for; a threshold of 0 or
// less turns the test off. The distance is measured along the camera's forward axis, not straight
// to the centre.
bool TooSmall(const View& view, Vec3 center, float radius) {
  const Camera& camera = *view.camera;
  if (camera.minPixelRadius <= 0) return false;
  const float ahead = glm::dot(center - view.position, camera.transform().forward());
  return camera.PixelRadius(radius, ahead, static_cast<float>(view.pixels.w)) < camera.minPixelRadius;
}

// Stands for one stationary caster in the sum that tells whether the set cast into the still
// layer changed: its renderer and mesh, well mixed, so that sums of different sets differ.
uint64_t CasterMark(const MeshRenderer& r) {
  // One hash is multiplied before the two are combined, so that renderer and mesh do not play the
  // same part. The position is not in the mark: a renderer flagged stationary has to stay where it
  // is, as moving it alone does not cause a new cast.
  uint64_t x =
      std::hash<const void*>{}(&r) ^ (std::hash<const void*>{}(r.mesh.get()) * 0x9E3779B97F4A7C15ULL);
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

// A stable insertion sort: std::stable_sort would take a scratch buffer from the heap every frame.
void SortByDepth(std::vector<Camera*>& cameras) {
  const auto shallower = [](const Camera* a, const Camera* b) { return a->depth < b->depth; };
  // Each camera is rotated into place behind those of equal depth, which keeps their registry
  // order. Depths 0, 2, 1: the last finds its place before the 2 and the range becomes 0, 1, 2.
  for (auto it = cameras.begin(); it != cameras.end(); ++it)
    std::rotate(std::upper_bound(cameras.begin(), it, *it, shallower), it, std::next(it));
}

}  // namespace

// The renderer's GL objects and per-frame working lists. The lists are members so that their
// capacity is reused from frame to frame.
struct Renderer::Impl {
  Impl(World& w, Window& win);

  void DrawFrame();
  void BindTarget();
  View MakeView(const Camera& camera) const;
  void DrawCamera(const Camera& camera, bool first);
  void ClearFrame();
  LaggingView& PictureOf(const Camera& camera);
  void RedrawIfDue(const Camera& camera, const View& view);
  void CopyPicture(const Camera& camera, const View& view);
  void DrawView(const Camera& camera, const View& view, bool first);
  void Collect(const View& view, const Frustum* light, float lightRadius);
  void CullCasters(const Frustum& view, float floor);
  size_t WriteInstances(BatchOrder& order);
  void Upload();
  void DrawRun(const BatchOrder& order, const BatchOrder::Run& run, size_t offset);
  void DrawRuns(const BatchOrder& order, size_t offset);
  void CastShadows(const Mat4& lightViewProjection, bool boxMoved);
  void CastStill();
  void DrawSky(const View& view);
  void SetMeshUniforms(const View& view, const Mat4& lightViewProjection);
  void SetLitUniforms(const MeshPass& pass, const View& view, const Mat4& lightViewProjection);
  void DrawOpaque();
  void DrawTransparent();
  void LeaveCleanState() const;

  World& world;
  Window& window;
  RenderRegistry& registry;
  std::shared_ptr<const void> contextLife = std::make_shared<char>(0);
  MeshPass shadowedPass{shaders::kShadowedPrelude};
  MeshPass unshadowedPass{shaders::kUnshadowedPrelude};
  const MeshPass* meshPass = &shadowedPass;  // this camera's, for its shadow receivers in the light's box
  GlProgram shadowProgram{shaders::kShadowVertex, shaders::kShadowFragment};
  GlProgram skyProgram{shaders::kSkyVertex, shaders::kSkyFragment};
  GlProgram particleProgram{shaders::kParticleVertex, shaders::kParticleFragment};
  // Here and below, initialisers read programs declared above them, so the order of these members
  // matters.
  GLint shadowViewProj = shadowProgram.Uniform("uLightViewProj");
  SkyUniforms skyUniforms{skyProgram};
  ParticleUniforms particleUniforms{particleProgram};
  ParticleBatch particleBatch{particleProgram.Uniform("uAdditive")};
  ShadowMap shadowMap;
  // The stationary casters' depths alone, kept while the box stands and they stay the same.
  ShadowMap stillShadowMap;
  ShadowAnchor shadowAnchor;
  RenderTarget target;
  GLuint instanceBuffer = 0;
  GLuint emptyVao = 0;
  int hook = 0;

  // A copy taken at the start of each frame, so all passes of the frame see the same values.
  RenderSettings::Values settings;
  float scale = 1;
  glm::ivec2 windowSize{1};
  glm::ivec2 renderSize{1};
  Stats stats;

  std::vector<Camera*> cameras;
  FlushPacer flushPacer{kTrianglesPerFlush};
  BatchOrder opaque;
  BatchOrder casters;
  BatchOrder stillCasters;                  // stationary, inside the light's box
  uint64_t stillSet = 0;                    // this frame's stationary casters, summed by CasterMark
  uint64_t stillSetCast = 0;                // those in the still layer
  bool stillCast = false;                   // whether the still layer holds them
  std::vector<CasterCandidate> candidates;  // inside the light's box; kept if their shadow may show
  size_t opaqueOffset = 0;                  // bytes into the instance buffer
  size_t castersOffset = 0;
  size_t stillCastersOffset = 0;
  std::vector<TransparentItem> transparent;
  // Opaque items, moving casters, still casters and transparent meshes, in that order; the offsets
  // above point at the start of the first three groups.
  std::vector<MeshInstance> instances;
  // Held by pointer because a RenderTarget can be neither copied nor moved, which growing the
  // vector would otherwise require.
  std::vector<std::unique_ptr<LaggingView>> lagging;  // by camera registry slot
};

Renderer::Impl::Impl(World& w, Window& win) : world(w), window(win), registry(RenderRegistry::Of(w)) {
  glGenBuffers(1, &instanceBuffer);
  // A vertex array without attributes for the sky: a core profile context refuses to draw with
  // none bound.
  glGenVertexArrays(1, &emptyVao);
}

Renderer::Renderer(World& world, Window& window) : impl_(std::make_unique<Impl>(world, window)) {
  // The hook keeps this renderer's address, so the object must stay in place until the destructor
  // removes the hook.
  impl_->hook = world.AddHook(
      Phase::kRender, [this] { DrawFrame(); }, World::kOrderRender3D);
}

// The hook goes first so that no frame can start on a dying renderer. The GL context must still be
// current, here and while the members release their own objects.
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
  // At least one pixel each way, so that a window reporting a size of 0 still leads to valid
  // targets and aspect ratios.
  windowSize = glm::max(window.DrawableSize(), glm::ivec2(1));
  renderSize = ScaledRenderSize(windowSize, scale);
  settings = registry.settings ? registry.settings->values : RenderSettings::Values{};
  cameras = registry.cameras.items();
  SortByDepth(cameras);
  // Set before the lagging pictures are drawn, since their clears use it too.
  glClearColor(settings.fogColor.x, settings.fogColor.y, settings.fogColor.z, 1);
  // Lagging views due a new picture draw it first, and the first camera casts its shadows before
  // the frame is cleared: each change of target ends one of llvmpipe's scenes, and every scene
  // costs each rasterizer thread a start, so the frame itself is drawn as one.
  for (size_t i = 1; i < cameras.size(); ++i)
    if (cameras[i]->redrawEvery > 1) RedrawIfDue(*cameras[i], MakeView(*cameras[i]));
  // Without a camera nothing else would clear the target, and an old picture would remain.
  if (cameras.empty()) ClearFrame();
  for (size_t i = 0; i < cameras.size(); ++i) DrawCamera(*cameras[i], i == 0);
  // At equal sizes BindTarget has already had the cameras draw into the window's framebuffer, so
  // there is nothing to stretch.
  if (renderSize != windowSize) target.ResolveToWindow(windowSize);
  LeaveCleanState();
}

void Renderer::Impl::ClearFrame() {
  BindTarget();
  glViewport(0, 0, renderSize.x, renderSize.y);
  // A clear obeys the depth mask, and a transparent pass drawn earlier leaves it off; without this
  // the old depths would survive.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Picks where the frame is drawn: straight into the window at full size, otherwise into the
// off-screen target. It must give the same answer throughout a frame, so both sizes are fixed at
// its start.
void Renderer::Impl::BindTarget() {
  if (renderSize != windowSize)
    target.Bind(renderSize);
  else
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

View Renderer::Impl::MakeView(const Camera& camera) const {
  // The viewport is in fractions of the render size. At 1280 x 720, (0.5, 0, 0.5, 1) becomes the
  // pixels (640, 0, 640, 720). Fractions of a pixel are cut off, and width and height are kept at
  // 1 or more so that the aspect never divides by zero.
  const Vec4 vp = glm::clamp(camera.viewport, Vec4(0), Vec4(1));
  const glm::ivec4 pixels(static_cast<int>(vp.x * static_cast<float>(renderSize.x)),
                          static_cast<int>(vp.y * static_cast<float>(renderSize.y)),
                          std::max(1, static_cast<int>(vp.z * static_cast<float>(renderSize.x))),
                          std::max(1, static_cast<int>(vp.w * static_cast<float>(renderSize.y))));
  const float aspect = static_cast<float>(pixels.z) / static_cast<float>(pixels.w);
  const Mat4 view = camera.ViewMatrix();
  const Mat4 projection = camera.ProjectionMatrix(aspect);
  return View{&camera, view, projection, projection * view, camera.transform().position(), pixels};
}

void Renderer::Impl::DrawCamera(const Camera& camera, bool first) {
  const View view = MakeView(camera);
  // The same condition as in DrawFrame's loop over lagging cameras, so a picture copied here has
  // been through RedrawIfDue this frame. The first camera is drawn in full whatever its
  // redrawEvery.
  if (!first && camera.redrawEvery > 1)
    CopyPicture(camera, view);
  else
    DrawView(camera, view, first);
}

// Finds or creates the picture for a camera's slot. The camera must be in the registry, as its
// slot is used as the index.
LaggingView& Renderer::Impl::PictureOf(const Camera& camera) {
  if (lagging.size() <= static_cast<size_t>(camera.registrySlot)) lagging.resize(camera.registrySlot + 1);
  std::unique_ptr<LaggingView>& slot = lagging[static_cast<size_t>(camera.registrySlot)];
  if (!slot) slot = std::make_unique<LaggingView>();
  return *slot;
}

// A view that may lag: redrawn into its own picture every few frames, copied back in between.
void Renderer::Impl::RedrawIfDue(const Camera& camera, const View& view) {
  LaggingView& picture = PictureOf(camera);
  const glm::ivec2 size(view.pixels.z, view.pixels.w);
  const long frame = world.clock().FrameCount();
  // A picture is also out of date when its slot last served another camera or the view changed
  // size, whatever the frame count says.
  if (picture.camera != &camera || picture.target.size() != size ||
      camera.RedrawDue(frame, picture.drawnFrame)) {
    View own = view;
    // The picture fills a target of its own, so its rectangle starts at 0, 0 instead of at the
    // view's place in the frame.
    own.pixels = glm::ivec4(0, 0, size.x, size.y);
    meshPass = &unshadowedPass;
    // No light is passed: lagging views collect no casters and all their meshes use the unshadowed
    // pass, so the shadow map and its anchor stay untouched.
    Collect(own, nullptr, 0);
    Upload();
    picture.target.Bind(size);
    glViewport(0, 0, size.x, size.y);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);  // the frame's clear colour: the fog
    SetMeshUniforms(own, Mat4(1));
    DrawOpaque();
    DrawTransparent();
    picture.camera = &camera;
    picture.drawnFrame = frame;
  }
}

void Renderer::Impl::CopyPicture(const Camera& camera, const View& view) {
  BindTarget();
  PictureOf(camera).target.CopyInto(view.pixels);
  // CopyInto leaves the picture bound for reading; binding again puts both the read and draw sides
  // back on the frame's target.
  BindTarget();
}

// Draws a camera afresh into the frame. The order matters: Collect fills the lists, Upload must
// precede any draw, and the shadows are cast before the frame's target is bound because they draw
// into a target of their own.
void Renderer::Impl::DrawView(const Camera& camera, const View& view, bool first) {
  const bool shadows = first && settings.shadows;
  const Vec3 toSun = -glm::normalize(settings.sunDirection);
  // The shadowed region is centred half the shadow distance ahead. With the default 40 the reach
  // is 20, so the anchor is given a point 20 metres in front of the camera and a size of 23, the
  // extra 15 % being a margin.
  const float reach = settings.shadowDistance * 0.5f;
  const bool boxMoved =
      shadows &&
      shadowAnchor.Follow(toSun, view.position + camera.transform().forward() * reach, reach * 1.15f);
  const Mat4& lightViewProjection = shadowAnchor.LightViewProjection();
  const Frustum lightFrustum(lightViewProjection);
  meshPass = shadows ? &shadowedPass : &unshadowedPass;
  Collect(view, shadows ? &lightFrustum : nullptr, shadowAnchor.Radius());
  Upload();
  if (shadows) CastShadows(lightViewProjection, boxMoved);
  // The first camera clears the whole target, colour and depth. Later ones clear only depth, and
  // so draw over the picture already there without being hidden by its depths.
  if (first)
    ClearFrame();
  else
    BindTarget();
  glViewport(view.pixels.x, view.pixels.y, view.pixels.z, view.pixels.w);
  if (!first) {
    // A clear ignores the viewport; the scissor confines it to this camera's rectangle.
    glEnable(GL_SCISSOR_TEST);
    glScissor(view.pixels.x, view.pixels.y, view.pixels.z, view.pixels.w);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  }
  // After the shadows are cast, because casting binds the shadow program and the lit passes take
  // the finished map's texture here.
  SetMeshUniforms(view, lightViewProjection);
  DrawOpaque();
  if (first && settings.sky) DrawSky(view);
  DrawTransparent();
}

// Sorts the scene for one view in a single walk over the meshes. A null light means no casters and
// no shadowed receivers. It replaces all lists and the instance array, so offsets from an earlier
// call no longer hold.
void Renderer::Impl::Collect(const View& view, const Frustum* light, float lightRadius) {
  opaque.Clear();
  casters.Clear();
  stillCasters.Clear();
  stillSet = 0;
  transparent.clear();
  instances.clear();
  candidates.clear();
  const Frustum frustum(view.viewProjection);
  float floor = std::numeric_limits<float>::max();
  for (const MeshRenderer* r : registry.meshes.items()) {
    if (!r->mesh) continue;
    const Vec3 center = r->WorldBoundsCenter();
    const float radius = r->WorldBoundsRadius();
    const bool isTransparent = r->material.IsTransparent();
    // Tested before the view culling below, because a caster outside the view can still throw its
    // shadow into it.
    if (light && r->castShadows && !isTransparent && ShadowMap::CastsVisibly(radius, lightRadius) &&
        light->IntersectsSphere(center, radius)) {
      // Stationary casters are not culled by the view: their layer is kept between frames, and a
      // set that changed as the camera turned would have to be cast again and again.
      if (r->stationary) {
        stillCasters.Add(r->mesh.get(), r, 0);
        // A sum does not depend on the order of the registry, so the same set gives the same value
        // even if its renderers are listed differently. Overflow wraps harmlessly, the type being
        // unsigned.
        stillSet += CasterMark(*r);
      } else {
        candidates.push_back(CasterCandidate{r, center, radius});
      }
    }
    if (!frustum.IntersectsSphere(center, radius) || TooSmall(view, center, radius)) {
      ++stats.meshesCulled;
      continue;
    }
    ++stats.meshesDrawn;
    // Transparent receivers count as well, since this stands before they are split off. Meshes
    // culled above do not lower the floor.
    if (r->receiveShadows) floor = std::min(floor, LowestPoint(*r));
    const float distance = glm::distance(center, view.position);
    if (isTransparent) {
      transparent.push_back(TransparentItem{distance, r, nullptr, 0});
      continue;
    }
    // Outside the light's box the lookup finds no shadow: such receivers skip it, as do the others.
    const bool shadowed =
        light && r->receiveShadows && light->IntersectsSphere(center, radius + kNormalOffset);
    // The distance passed on is that of the sphere's far side: a centre 10 metres away with radius
    // 2 counts as 12.
    opaque.Add(r->mesh.get(), r, distance + radius, shadowed);
  }
  for (const ParticleSystem* p : registry.particles.items())
    if (!p->Particles().empty())
      transparent.push_back(
          TransparentItem{glm::distance(p->transform().position(), view.position), nullptr, p, 0});
  // Only now is the floor final, and the casters must be chosen before their instances are
  // written.
  CullCasters(frustum, floor);
  opaqueOffset = WriteInstances(opaque);
  castersOffset = WriteInstances(casters);
  stillCastersOffset = WriteInstances(stillCasters);
  // Farthest first, because blending is right only over what already lies behind.
  std::sort(transparent.begin(), transparent.end(),
            [](const TransparentItem& a, const TransparentItem& b) { return a.distance > b.distance; });
  for (TransparentItem& t : transparent) {
    if (!t.renderer) continue;
    // Written after sorting, so the instances lie in drawing order. Particle systems have no entry
    // in this array and are skipped.
    t.offset = instances.size() * sizeof(MeshInstance);
    instances.push_back(MakeInstance(*t.renderer));
  }
}

// Drops casters whose shadow, thrown down to the lowest receiver in view, stays out of the view.
void Renderer::Impl::CullCasters(const Frustum& view, float floor) {
  const Vec3 light = glm::normalize(settings.sunDirection);
  // The sweep starts from the top of the caster's sphere: with its centre at height 3 and radius
  // 1, the height passed is 4, together with the floor.
  for (const CasterCandidate& c : candidates)
    if (view.IntersectsSweptSphere(c.center, c.radius,
                                   ShadowMap::CasterSweep(light, c.center.y + c.radius, floor)))
      casters.Add(c.renderer->mesh.get(), c.renderer, 0);
}

// Sorts a list and appends its instances, returning the byte offset of the first. Sorting has to
// come first, because a run's index is used both for the items and for the instances. An empty
// list adds nothing and has no runs to use its offset.
size_t Renderer::Impl::WriteInstances(BatchOrder& order) {
  order.Sort();
  const size_t offset = instances.size() * sizeof(MeshInstance);
  for (const BatchOrder::Item& item : order.items()) instances.push_back(MakeInstance(*item.renderer));
  return offset;
}

void Renderer::Impl::Upload() {
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  // Gives the buffer new storage each time, so the driver need not wait for draws of an earlier
  // view that still read the old contents.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)),
               instances.data(), GL_STREAM_DRAW);
}

// Draws one run of instances of the same mesh, split where the pacer wants a flush between pieces.
// A piece must hold at least one instance, or the loop would not end.
void Renderer::Impl::DrawRun(const BatchOrder& order, const BatchOrder::Run& run, size_t offset) {
  const Mesh& mesh = *order.items()[run.first].mesh;
  const GpuMesh& gpu = GpuMesh::Of(mesh, instanceBuffer, contextLife);
  const int triangles = mesh.TriangleCount();
  for (int done = 0; done < run.count;) {
    const int count = flushPacer.NextPiece(triangles, run.count - done);
    // The run's start and the instances already drawn are added to the group's offset: with first
    // 5 and done 3, drawing goes on at the group's instance 8.
    gpu.Draw(offset + (run.first + static_cast<size_t>(done)) * sizeof(MeshInstance), count);
    if (flushPacer.Drew(triangles, count)) glFlush();
    done += count;
    ++stats.drawCalls;
  }
  stats.triangles += triangles * run.count;
}

void Renderer::Impl::DrawRuns(const BatchOrder& order, size_t offset) {
  for (const BatchOrder::Run& run : order.runs()) DrawRun(order, run, offset);
}

// The moving casters go over a copy of the still layer, which is cast again only when the box
// moved or the stationary casters in it changed (measured: 6 % of the castle's frame CPU).
void Renderer::Impl::CastShadows(const Mat4& lightViewProjection, bool boxMoved) {
  glUseProgram(shadowProgram.id());
  SetMat4(shadowViewProj, lightViewProjection);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);  // faces turned from the sun are hidden behind those facing it
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths slightly away from the light, so that a surface does not shadow
  // itself through rounding.
  glPolygonOffset(1.5f, 3.0f);
  glDepthMask(GL_TRUE);  // a lagging view's transparent pass may have left it off
  if (stillCasters.items().empty()) {
    shadowMap.BeginCasting();
  } else {
    if (boxMoved || !stillCast || stillSet != stillSetCast) CastStill();
    // Follows any recast, so the copy holds the current stationary casters; the moving ones are
    // then drawn into the copy and the layer itself stays reusable.
    shadowMap.BeginCastingOver(stillShadowMap);
  }
  DrawRuns(casters, castersOffset);
  stats.shadowCasters += static_cast<int>(casters.items().size());
  // Left on, the offset would shift the depths of the opaque pass as well.
  glDisable(GL_POLYGON_OFFSET_FILL);
}

// Casts the stationary set into its own map and remembers which set that was. It relies on
// CastShadows having bound the shadow program, its matrix and the depth state.
void Renderer::Impl::CastStill() {
  stillShadowMap.BeginCasting();
  DrawRuns(stillCasters, stillCastersOffset);
  // Counted only in frames that cast the layer, so the figure falls when the layer is reused.
  stats.shadowCasters += static_cast<int>(stillCasters.items().size());
  stillSetCast = stillSet;
  stillCast = true;
}

// After the opaque pass, on the far plane: the depth test leaves only the uncovered pixels.
void Renderer::Impl::DrawSky(const View& view) {
  glUseProgram(skyProgram.id());
  const glm::mat3 ndcToRay = SkyRays(view);
  glUniformMatrix3fv(skyUniforms.ndcToRay, 1, GL_FALSE, glm::value_ptr(ndcToRay));
  glUniform2f(skyUniforms.cells, kSkyColumns, kSkyRows);
  SetVec3(skyUniforms.top, settings.skyTop);
  SetVec3(skyUniforms.horizon, settings.skyHorizon);
  SetVec3(skyUniforms.bottom, settings.skyBottom);
  SetVec3(skyUniforms.toSun, -glm::normalize(settings.sunDirection));
  SetVec3(skyUniforms.sunColor, settings.sunColor);
  glDisable(GL_CULL_FACE);
  // The cleared depth is 1, the same as the far plane's, so GL_LESS would reject the sky
  // everywhere.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glBindVertexArray(emptyVao);
  // Six vertices for each cell, 48 x 27 x 6 = 7776, with no vertex buffer behind them; the vertex
  // shader has only the vertex's index to place it by.
  glDrawArrays(GL_TRIANGLES, 0, kSkyColumns * kSkyRows * 6);
  // Restores the usual comparison for the transparent pass. Culling and depth writes stay off, as
  // that pass sets both itself.
  glDepthFunc(GL_LESS);
  ++stats.drawCalls;
  stats.triangles += kSkyColumns * kSkyRows * 2;
}

// Fills the uniforms of the programs this view may use. Uniforms belong to a program, and
// DrawOpaque switches between the two lit builds, so each needs its own copy; when the view has no
// shadows both are the same pass and one call is enough.
void Renderer::Impl::SetMeshUniforms(const View& view, const Mat4& lightViewProjection) {
  SetLitUniforms(unshadowedPass, view, lightViewProjection);
  if (meshPass != &unshadowedPass) SetLitUniforms(*meshPass, view, lightViewProjection);

  const ParticleUniforms& q = particleUniforms;
  glUseProgram(particleProgram.id());
  SetMat4(q.view, view.view);
  SetMat4(q.proj, view.projection);
  SetVec3(q.fogColor, settings.fogColor);
  glUniform2f(q.fogRange, settings.fogStart, settings.fogEnd);
}

void Renderer::Impl::SetLitUniforms(const MeshPass& pass, const View& view, const Mat4& lightViewProjection) {
  const MeshUniforms& m = pass.uniforms;
  glUseProgram(pass.program.id());
  SetMat4(m.viewProj, view.viewProjection);
  SetMat4(m.lightViewProj, lightViewProjection);
  glUniform1f(m.normalOffset, kNormalOffset);
  // The setting is the way the light travels; the shader takes the opposite direction, towards the
  // sun.
  SetVec3(m.toSun, -glm::normalize(settings.sunDirection));
  SetVec3(m.sunColor, settings.sunColor * settings.sunIntensity);
  SetVec3(m.skyAmbient, settings.skyAmbient);
  SetVec3(m.groundAmbient, settings.groundAmbient);
  SetVec3(m.fogColor, settings.fogColor);
  glUniform2f(m.fogRange, settings.fogStart, settings.fogEnd);
  SetVec3(m.cameraPos, view.position);
  // The sampler reads texture unit 0, the unit the map is bound to below; the two must agree.
  glUniform1i(m.shadowMap, 0);
  glUniform1f(m.shadowStrength, settings.shadowStrength);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, shadowMap.texture());
}

// Sets all the state it depends on, since it may follow the shadow pass or another view's
// transparent pass, which leaves blending on and depth writes off.
void Renderer::Impl::DrawOpaque() {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);
  const MeshPass* bound = nullptr;
  for (const BatchOrder::Run& run : opaque.runs()) {
    // Within a shadowed view, receivers outside the light's box and meshes that take no shadows
    // still use the unshadowed build. The program is bound only when it differs from the last
    // run's.
    const MeshPass* pass = run.shadowed ? meshPass : &unshadowedPass;
    if (pass != bound) glUseProgram(pass->program.id());
    bound = pass;
    DrawRun(opaque, run, opaqueOffset);
  }
}

// Draws the sorted list item by item. Neighbours may be meshes or particles, so program and
// culling are set for each; merging equal meshes into batches would break the back-to-front order.
void Renderer::Impl::DrawTransparent() {
  glEnable(GL_BLEND);
  // Expects colours already multiplied by alpha: 0.3 with alpha 0.5 over 0.8 gives 0.3 + 0.8 x 0.5
  // = 0.7.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Items are still hidden by opaque surfaces through the depth test, but do not hide each other.
  glDepthMask(GL_FALSE);
  for (const TransparentItem& t : transparent) {
    if (t.renderer) {
      glUseProgram(meshPass->program.id());
      glEnable(GL_CULL_FACE);
      GpuMesh::Of(*t.renderer->mesh, instanceBuffer, contextLife).Draw(t.offset, 1);
      ++stats.drawCalls;
      stats.triangles += t.renderer->mesh->TriangleCount();
    } else {
      glUseProgram(particleProgram.id());
      glDisable(GL_CULL_FACE);
      stats.particlesDrawn += particleBatch.Draw(*t.particles);
      ++stats.drawCalls;
    }
  }
}

// Hands the window's framebuffer on at its full size with the 3D state switched off, so whatever
// draws next does not inherit culling, blending or a bound program. Front faces return to GL's
// default, counter-clockwise.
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
