#include "platform/window/Window.hpp"

#include <epoxy/gl.h>

#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

constexpr const char* kSoftwareRasterizerThreads = "3";

std::string GlString(GLenum name) {
  const auto* s = reinterpret_cast<const char*>(glGetString(name));
  return s ? s : "unknown";
}

}  // namespace

std::unique_ptr<Window> Window::Open(const Desc& desc, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("no display could be opened (") + SDL_GetError() +
            "). Run with --headless, or set SDL_VIDEODRIVER=offscreen to render without a screen.";
    return nullptr;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool offscreen = driver && std::strcmp(driver, "offscreen") == 0;
  // SDL falls back to its offscreen driver when no display answers; a player would then see no
  // window at all, so that driver is used only when asked for by name.
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (offscreen && !(asked && std::strcmp(asked, "offscreen") == 0)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    error =
        "no display found. Run with --headless, or set SDL_VIDEODRIVER=offscreen to render without a screen.";
    return nullptr;
  }
  // Mesa's software rasterizer starts a thread per CPU; at this game's sizes each one more adds
  // hand-off work (measured: 15 threads cost 15 % more CPU per frame than 6; 6 cost 1 to 3 ms
  // more than 3 in the title, hub and forest, while 3 still draw the forest fight in 13 ms).
  // A value set by the player or a test wins.
  setenv("LP_NUM_THREADS", kSoftwareRasterizerThreads, 0);
#ifdef __EMSCRIPTEN__
  // WebGL2: the OpenGL ES 3.0 subset the renderer keeps to.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (desc.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (desc.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(desc.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        desc.width, desc.height, flags);
  if (!window) {
    error = std::string("the window could not be created (") + SDL_GetError() +
            "). Run with --headless, or set SDL_VIDEODRIVER=offscreen to render without a screen.";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  if (desc.resizable) SDL_SetWindowMinimumSize(window, kMinWidth, kMinHeight);
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    error =
        std::string("no OpenGL 3.3 core context (") + SDL_GetError() +
        "). The game needs OpenGL 3.3; Mesa's llvmpipe (package libgl1-mesa-dri) provides it in software.";
    SDL_DestroyWindow(window);
    return nullptr;
  }
#ifndef __EMSCRIPTEN__
  if (epoxy_gl_version() < 33) {
    error = "OpenGL 3.3 is needed, but the driver offers " + GlString(GL_VERSION) + " on " +
            GlString(GL_RENDERER) + ". Mesa's llvmpipe (package libgl1-mesa-dri) provides 3.3 in software.";
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    return nullptr;
  }
#endif
  SDL_GL_SetSwapInterval(offscreen ? 0 : 1);
  return std::unique_ptr<Window>(new Window(window, context, offscreen));
}

Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::PollEvents(const std::function<void(const SDL_Event&)>& handle) {
  bool open = true;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) open = false;
    if (handle) handle(event);
  }
  return open;
}

void Window::Swap() {
  SDL_GL_SwapWindow(window_);
}

glm::ivec2 Window::DrawableSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

glm::ivec2 Window::WindowSize() const {
  glm::ivec2 size;
  SDL_GetWindowSize(window_, &size.x, &size.y);
  return size;
}

std::string Window::Describe() const {
  const char* driver = SDL_GetCurrentVideoDriver();
  return std::string("video driver ") + (driver ? driver : "?") + ", OpenGL " + GlString(GL_VERSION) +
         " on " + GlString(GL_RENDERER);
}

}  // namespace platform
