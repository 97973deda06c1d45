/*
 * Builds a GL program from a vertex and a fragment text and owns it until destruction. Each stage
 * is compiled from three strings in order: dialect header, prelude, source. A failed compile or
 * link prints the driver's log and aborts, so a constructor that returns leaves a linked program.
 * The GL context must be current whenever one is made, queried or destroyed.
 */
#include "platform/render/GlProgram.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace platform {
namespace {

[[noreturn]] void Fail(const char* what, const std::string& log) {
  std::fprintf(stderr, "valdrune: a built-in shader failed to %s: %s\n", what, log.c_str());
  std::abort();
}

std::string InfoLog(GLuint object, bool program) {
  GLint length = 0;
  program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
          : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The reported length is 0 when there is no log; the extra byte keeps the buffer non-empty and
  // terminated even then.
  std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
  program ? glGetProgramInfoLog(object, length, nullptr, text.data())
          : glGetShaderInfoLog(object, length, nullptr, text.data());
  return text.data();
}

// The one place the GLSL dialect is chosen: the shaders' own "#version" lines are dropped for it.
// WebGL2 speaks GLSL ES 3.00, which has no default float precision in fragment shaders and none
// for shadow and array samplers at all.
#ifdef __EMSCRIPTEN__
constexpr const char* kGlslHeader =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n"
    "precision highp sampler2DArray;\n";
#else
constexpr const char* kGlslHeader = "#version 330 core\n";
#endif

const char* WithoutVersionLine(const char* text) {
  // The directive is recognized only at the very first character. Behind a leading space or
  // comment it would stay in the text and follow the header's own, where GLSL does not allow it.
  if (std::strncmp(text, "#version", 8) != 0) return text;
  const char* end = std::strchr(text, '\n');
  return end ? end + 1 : "";
}

GLuint Compile(GLenum stage, const char* prelude, const char* source) {
  const GLuint shader = glCreateShader(stage);
  const char* parts[] = {kGlslHeader, WithoutVersionLine(prelude), WithoutVersionLine(source)};
  // Null lengths tell GL that each of the three strings ends at its terminator.
  glShaderSource(shader, 3, parts, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) Fail("compile", InfoLog(shader, false));
  return shader;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource, const char* prelude) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, prelude, vertexSource);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, prelude, fragmentSource);
  id_ = glCreateProgram();
  glAttachShader(id_, vertex);
  glAttachShader(id_, fragment);
  glLinkProgram(id_);
  // Deleting an attached shader only marks it; GL frees it when the program that holds it is
  // deleted.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) Fail("link", InfoLog(id_, true));
}

GlProgram::~GlProgram() {
  glDeleteProgram(id_);
}

GLint GlProgram::Uniform(const char* name) const {
  // GL answers -1 for a name the linker dropped as unused, and setting a uniform at -1 is silently
  // ignored.
  return glGetUniformLocation(id_, name);
}

}  // namespace platform
