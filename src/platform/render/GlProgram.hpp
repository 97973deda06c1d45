#pragma once
#include <epoxy/gl.h>

#include <string>

namespace platform {

// A linked GLSL program. Shader text that fails to compile is a programming error: the message
// carries the driver's log.
class GlProgram {
 public:
  // `prelude` goes before both texts: their version line and defines, when the texts have none.
  GlProgram(const char* vertexSource, const char* fragmentSource, const char* prelude = "");
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  GLuint id() const { return id_; }
  // Looked up once when a pass is set up, never per frame.
  GLint Uniform(const char* name) const;

 private:
  GLuint id_ = 0;
};

}  // namespace platform
