// The browser build's stand-in for libepoxy: WebGL2 is OpenGL ES 3.0, whose functions Emscripten
// links directly, so the engine's GL code includes the same header on both builds.
#pragma once
#include <GLES3/gl3.h>
