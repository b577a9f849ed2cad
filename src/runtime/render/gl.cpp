/*
 * Builds shader programs and points vertex attributes at buffers. A program compiles both of its
 * stages, links them and then lists its active uniforms once, so that later `Set` calls look
 * places up in memory. Failures to compile or link are logged and not thrown, so the constructor
 * still finishes. All of it needs a current context.
 */
#include "runtime/render/gl.h"

#include "runtime/core/log.h"

namespace vt::gl {
namespace {

// Full precision is also the fastest in software.
constexpr std::string_view kPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\nprecision highp sampler2DArray;\n";

void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
  // The preamble leads because `#version` has to come before everything else in the source,
  // `defines` included.
  const std::string source = fmt::format("{}{}\n{}", kPreamble, defines, body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);

  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char message[1024] = "";
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    Log::Error("A shader does not compile: {}", message);
  }
  // An attached shader is only marked here and goes away with its program.
  glDeleteShader(shader);
}

}  // namespace

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view defines)
    : _handle(glCreateProgram()) {
  Attach(_handle, GL_VERTEX_SHADER, defines, vertex);
  Attach(_handle, GL_FRAGMENT_SHADER, defines, fragment);
  glLinkProgram(_handle);

  GLint linked = 0;
  glGetProgramiv(_handle, GL_LINK_STATUS, &linked);
  if (!linked) {
    char message[1024] = "";
    glGetProgramInfoLog(_handle, sizeof message, nullptr, message);
    Log::Error("A shader does not link: {}", message);
  }

  GLint count = 0;
  glGetProgramiv(_handle, GL_ACTIVE_UNIFORMS, &count);
  for (GLuint i = 0; i < static_cast<GLuint>(count); ++i) {
    char name[256] = "";
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(_handle, i, sizeof name, nullptr, &size, &type, name);
    std::string_view plain = name;
    // The device reports an array under the name of its first element, such as `lights[0]`.
    // Without the suffix, callers can set it as `lights`.
    if (plain.ends_with("[0]")) plain.remove_suffix(3);
    _places.emplace_back(plain, glGetUniformLocation(_handle, name));
  }
}

GLint Program::Find(std::string_view name) const {
  for (const auto& [known, place] : _places) {
    if (known == name) return place;
  }
  return -1;  // Compiled away, and setting it does nothing.
}

void Attribute(int location, int count, GLenum type, std::size_t stride, std::size_t offset, int divisor) {
  glEnableVertexAttribArray(location);
  Repoint(location, count, type, stride, offset);
  // A divisor of 0 advances the attribute for each vertex, and 1 for each instance.
  glVertexAttribDivisor(location, divisor);
}

void Repoint(int location, int count, GLenum type, std::size_t stride, std::size_t offset) {
  // Types other than float are normalised, so an unsigned byte of 255 reads as 1.0. The offset
  // counts bytes into the buffer bound at this moment.
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

bool IsSoftware() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // Both names belong to Mesa's software rasterisers.
  return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

}  // namespace vt::gl
