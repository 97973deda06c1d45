#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/core/Tracked.hpp"
#include "platform/input/PointerEvent.hpp"
#include "platform/ui/GlyphAtlas.hpp"
#include "platform/ui/PointerRouter.hpp"
#include "platform/ui/SpriteAtlas.hpp"

namespace platform {

class Canvas;
class Font;
class GameObject;
class Graphic;
class ProceduralSprites;
class UiMesh;
class VerticalLayout;
class WindowToggle;
class World;

// The UI service of a world: canvases, layouts, named windows, fonts and atlases, pointer routing
// and building the frame's quads. It works headless (layout, routing, events); drawing with
// OpenGL is the UiRenderer's job.
class UiSystem {
 public:
  // Reads the pointers of the world's Input, which is installed before it.
  explicit UiSystem(World& world);
  ~UiSystem();
  // The world's UI system, installed with the engine (platform::InstallEngine).
  static UiSystem& Of(World& world);
  World& world() const { return *world_; }

  // Loads the UI font through fontconfig; false with a message naming the package to install.
  bool LoadFonts(std::string& error);
  // Null until fonts are loaded; the first use loads them (a failure is logged once).
  Font* font();
  GlyphAtlas& glyphAtlas() { return glyphAtlas_; }
  SpriteAtlas& spriteAtlas() { return spriteAtlas_; }
  const ProceduralSprites& sprites() const { return *sprites_; }

  Vec2 screenSize() const { return screenSize_; }
  void SetScreenSize(Vec2 pixels);

  // Canvases in drawing order (by sortingOrder, then by when they were enabled).
  const std::vector<Canvas*>& canvases() const { return canvases_; }
  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);
  void AddLayout(VerticalLayout& layout);
  void RemoveLayout(VerticalLayout& layout);
  void ApplyLayouts();

  void JoinWindows(WindowToggle& toggle);
  void LeaveWindows(WindowToggle& toggle);
  // The toggles named `name`, in joining order; removed ones are skipped.
  template <class Fn>
  void ForEachWindow(const std::string& name, Fn&& fn);

  PointerRouter& pointers() { return router_; }
  bool Dispatch(const PointerEvent& event) { return router_.Dispatch(event); }
  // The topmost graphic under a window pixel (origin top left) that takes pointers, or null.
  Graphic* Raycast(Vec2 windowPixel);
  // Whether a pointer at the centre of `element` (an object with a graphic) would reach it or
  // what it holds: false while it is hidden, does not take pointers or lies under a cover (a
  // window's backdrop, a fade). Keys that press on-screen buttons ask this first.
  bool ReachedByPointer(const GameObject& element);

  // Fills `mesh` with every canvas's quads, in drawing order.
  void BuildMesh(UiMesh& mesh);

 private:
  World* world_;
  Vec2 screenSize_{1920, 1080};
  GlyphAtlas glyphAtlas_;
  SpriteAtlas spriteAtlas_;
  std::unique_ptr<ProceduralSprites> sprites_;
  std::unique_ptr<Font> font_;
  bool fontTried_ = false;
  std::vector<Canvas*> canvases_;
  std::vector<VerticalLayout*> layouts_;
  std::unordered_map<std::string, std::vector<Ref<WindowToggle>>> windows_;
  PointerRouter router_{*this};
  int sceneHook_ = 0;
  Vec2 lastMouse_{0};
};

template <class Fn>
void UiSystem::ForEachWindow(const std::string& name, Fn&& fn) {
  auto it = windows_.find(name);
  if (it == windows_.end()) return;
  // A toggle may make others join while we go; copy the handles first.
  const std::vector<Ref<WindowToggle>> toggles = it->second;
  for (const auto& toggle : toggles)
    if (WindowToggle* t = toggle.Get()) fn(*t);
}

}  // namespace platform
