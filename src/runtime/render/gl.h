#pragma once

// The renderer's own thin layer over OpenGL ES. Only source files of this folder include it.

#include <GLES3/gl3.h>

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/core/math.h"

namespace vt::gl {

/// A linked pair of shaders. `defines` is put in front of both sources.
class Program {
public:
  Program(std::string_view vertex, std::string_view fragment, std::string_view defines = {});
  ~Program() { glDeleteProgram(_handle); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Use() const { glUseProgram(_handle); }
  void Set(const char* name, int value) const { glUniform1i(Find(name), value); }
  void Set(const char* name, Vec2 value) const { glUniform2fv(Find(name), 1, &value.x); }
  void Set(const char* name, Vec3 value) const { glUniform3fv(Find(name), 1, &value.x); }
  void Set(const char* name, Vec4 value) const { glUniform4fv(Find(name), 1, &value.x); }
  void Set(const char* name, const Mat4& value) const {
    glUniformMatrix4fv(Find(name), 1, false, &value[0].x);
  }
  void Set(const char* name, std::span<const Vec4> values) const {
    glUniform4fv(Find(name), static_cast<GLsizei>(values.size()), &values[0].x);
  }

private:
  /// Asking the device for a place by name costs more than setting it.
  GLint Find(std::string_view name) const;

  GLuint _handle;
  std::vector<std::pair<std::string, GLint>> _places;  ///< Of the uniforms in use, by name.
};

/// Owns one named object of the device.
template <auto Make, auto Delete>
class Handle {
public:
  Handle() { Make(1, &_name); }
  ~Handle() { Delete(1, &_name); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  operator GLuint() const { return _name; }

private:
  GLuint _name = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Handle<glGenTextures, glDeleteTextures>;

/// Binds a buffer and replaces its contents.
template <class Range>
void Upload(GLenum target, GLuint buffer, const Range& items, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(items[0])), items.data(), usage);
}

/// Feeds an attribute from the bound buffer. Bytes are read as fractions.
void Attribute(int location, int count, GLenum type, std::size_t stride, std::size_t offset, int divisor = 0);
/// Moves an attribute that is already fed to another place, in the bound buffer.
void Repoint(int location, int count, GLenum type, std::size_t stride, std::size_t offset);

/// Whether the processor does the drawing, so that every pixel is dear.
bool IsSoftware();

}  // namespace vt::gl
