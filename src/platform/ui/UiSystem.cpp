/*
 * Ties canvases, layouts, windows, fonts and pointer input together for one world. An input hook
 * passes pointer events, mouse moves and scrolling to the router. Drawing and hit testing both
 * settle the layouts, then walk the canvases in sorting order, so what is drawn later also wins
 * the pointer. The registered canvases and layouts are plain pointers and must be removed before
 * they are destroyed.
 */
#include "platform/ui/UiSystem.hpp"

#include <algorithm>

#include "platform/core/World.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/FontLocator.hpp"
#include "platform/ui/ProceduralSprites.hpp"
#include "platform/ui/UiMesh.hpp"
#include "platform/ui/UiWalker.hpp"
#include "platform/ui/VerticalLayout.hpp"
#include "platform/ui/WindowToggle.hpp"

namespace platform {
namespace {

// An object counts as within itself.
bool Within(const GameObject& object, const GameObject& ancestor) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (o == &ancestor) return true;
  return false;
}

// Opacity is the graphic's alpha times the inherited one: 0.5 and 0.5 give 0.25, which misses a
// threshold of 0.3. With a threshold of 0 even an invisible graphic takes pointers.
bool TakesPointers(const UiVisit& v) {
  return v.graphic.raycastTarget && v.receivesPointers &&
         v.graphic.color.a * v.alpha >= v.graphic.alphaHitTestMinimumThreshold;
}
// After the input service has made the frame's pointer events.
constexpr int kOrderPointerRouting = Input::kOrderInput + 10;
}  // namespace

UiSystem::UiSystem(World& world)
    : world_(&world), sprites_(std::make_unique<ProceduralSprites>(spriteAtlas_)) {
  sceneHook_ = world.AddHook(
      Phase::kInput,
      [this, &input = Input::Of(world)] {
        // Button events go out before the move and the scroll of the same frame.
        for (const PointerEvent& event : input.PointerEvents()) router_.Dispatch(event);
        if (input.MousePosition() != lastMouse_) router_.MouseMoved(input.MousePosition());
        lastMouse_ = input.MousePosition();
        if (input.Wheel().y != 0) router_.Scroll(input.MousePosition(), input.Wheel().y);
      },
      kOrderPointerRouting);
}

UiSystem::~UiSystem() {
  // The hook captured this, so it must not outlive the system.
  world_->RemoveHook(sceneHook_);
}

UiSystem& UiSystem::Of(World& world) {
  return world.Installed<UiSystem>("UiSystem");
}

bool UiSystem::LoadFonts(std::string& error) {
  // Set before the search so that a failure counts as well: font() then returns null without
  // searching and logging again at each call.
  fontTried_ = true;
  const FontLocator::Faces faces = FontLocator::Find(FontLocator::PreferredFamilies(), true, error);
  if (faces.regular.empty()) return false;
  font_ = Font::Open(faces.regular, faces.bold, glyphAtlas_, error);
  return font_ != nullptr;
}

Font* UiSystem::font() {
  if (!font_ && !fontTried_) {
    std::string error;
    if (!LoadFonts(error)) world_->log().Error("UI text: " + error);
  }
  return font_.get();
}

void UiSystem::SetScreenSize(Vec2 pixels) {
  if (pixels == screenSize_) return;
  screenSize_ = pixels;
  for (Canvas* canvas : canvases_) canvas->SetScreenSize(pixels);
}

void UiSystem::AddCanvas(Canvas& canvas) {
  // SetScreenSize tells canvases about changes only, so a new one has to be given the current size
  // here.
  canvas.SetScreenSize(screenSize_);
  const auto at =
      std::upper_bound(canvases_.begin(), canvases_.end(), &canvas,
                       [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  canvases_.insert(at, &canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
  std::erase(canvases_, &canvas);
}

void UiSystem::AddLayout(VerticalLayout& layout) {
  layouts_.push_back(&layout);
}

void UiSystem::RemoveLayout(VerticalLayout& layout) {
  std::erase(layouts_, &layout);
}

void UiSystem::ApplyLayouts() {
  // Later-enabled layouts are usually nested deeper: they settle first, so a fitting parent sees
  // its children's final sizes.
  for (auto it = layouts_.rbegin(); it != layouts_.rend(); ++it) (*it)->Apply();
}

void UiSystem::JoinWindows(WindowToggle& toggle) {
  windows_[toggle.windowName].push_back(&toggle);
}

void UiSystem::LeaveWindows(WindowToggle& toggle) {
  // Looked up by name, so windowName must be the same as when the toggle joined.
  auto it = windows_.find(toggle.windowName);
  if (it == windows_.end()) return;
  // Also drops references whose toggle is gone.
  std::erase_if(it->second, [&](const Ref<WindowToggle>& r) { return !r || r.Get() == &toggle; });
}

Graphic* UiSystem::Raycast(Vec2 windowPixel) {
  ApplyLayouts();
  // The pointer counts y from the top, the UI from the bottom: on a screen 1080 high, 100 becomes
  // 980.
  const Vec2 p(windowPixel.x, screenSize_.y - windowPixel.y);
  Graphic* hit = nullptr;
  for (const Canvas* canvas : canvases_)
    UiWalker::Walk(*canvas, [&](const UiVisit& v) {
      // Each match replaces the one before, leaving the topmost.
      if (TakesPointers(v) && v.pixelRect.Contains(p) && (!v.clipped || v.clip.Contains(p))) hit = &v.graphic;
    });
  return hit;
}

bool UiSystem::ReachedByPointer(const GameObject& element) {
  ApplyLayouts();
  // The first graphic of the element (its own, or its face's) that takes pointers.
  bool found = false;
  Vec2 centre{0};
  for (const Canvas* canvas : canvases_)
    UiWalker::Walk(*canvas, [&](const UiVisit& v) {
      if (found || !TakesPointers(v) || !Within(v.graphic.gameObject(), element)) return;
      found = true;
      centre = v.pixelRect.center();
    });
  if (!found) return false;
  // Flipped back, since Raycast expects y from the top. The element is reached if the hit at that
  // centre is the element or something inside it, not another graphic covering it.
  const Graphic* hit = Raycast(Vec2(centre.x, screenSize_.y - centre.y));
  return hit && Within(hit->gameObject(), element);
}

void UiSystem::BuildMesh(UiMesh& mesh) {
  mesh.Clear();
  ApplyLayouts();
  for (const Canvas* canvas : canvases_)
    UiWalker::Walk(*canvas, [&](const UiVisit& v) {
      if (v.clipped) {
        const UiRect& r = v.pixelRect;
        // Skips graphics wholly outside their clip, which would add quads that show nothing.
        const bool outside = r.max().x < v.clip.min.x || r.min.x > v.clip.max().x ||
                             r.max().y < v.clip.min.y || r.min.y > v.clip.max().y;
        if (outside) return;
      }
      // Set for unclipped graphics too, or they would inherit the clip of the one before.
      mesh.SetClip(v.clipped, v.clip);
      v.graphic.Draw(UiDrawContext{mesh, *this, v.pixelRect, v.pixelsPerUnit, v.alpha});
    });
}

}  // namespace platform
