#pragma once
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Math.hpp"

namespace platform {

// The game's window with its OpenGL 3.3 core context. Works with SDL's offscreen video driver
// too, which renders without any display (screenshots on a machine without a screen).
class Window {
 public:
  // Below this the HUD's controls are too small to hit; the player cannot shrink the window further.
  static constexpr int kMinWidth = 320;
  static constexpr int kMinHeight = 240;
  struct Desc {
    std::string title = "Valdrune";
    int width = 1280;
    int height = 720;
    bool resizable = true;
    bool fullscreen = false;  // the desktop's own resolution, not a mode change
  };

  // Returns nothing, with a message saying what was missing, when no window or no OpenGL 3.3
  // context can be had.
  static std::unique_ptr<Window> Open(const Desc& desc, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Calls `handle` for every pending event; returns false once the window has been closed.
  bool PollEvents(const std::function<void(const SDL_Event&)>& handle);
  void Swap();
  glm::ivec2 DrawableSize() const;
  glm::ivec2 WindowSize() const;
  SDL_Window* handle() const { return window_; }
  bool IsOffscreen() const { return offscreen_; }
  // What the driver said about itself, for the log.
  std::string Describe() const;

 private:
  Window(SDL_Window* window, SDL_GLContext context, bool offscreen)
      : window_(window), context_(context), offscreen_(offscreen) {}

  SDL_Window* window_;
  SDL_GLContext context_;
  bool offscreen_;
};

}  // namespace platform
