/*
 * Turns a vertex and a fragment source into a linked GL program, or logs the driver's message and
 * returns nothing. build() sends both sources through compile() before linking, and infoLog()
 * fetches the message for either stage. A GL context must be current throughout.
 */
#include "app/render/ShaderProgram.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace app {
namespace {

// The reported length includes the terminating null. At least one zeroed char is kept, so an empty
// log gives an empty string.
std::string infoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  std::vector<char> text(static_cast<size_t>(std::max(length, 1)), '\0');
  if (isProgram) {
    glGetProgramInfoLog(object, length, nullptr, text.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, text.data());
  }
  return std::string(text.data());
}

gl::Shader compile(std::string_view name, GLenum type, std::string_view source) {
  gl::Shader shader(glCreateShader(type));
  const char* text = source.data();
  // A string_view need not end in a null, so GL is given the length.
  GLint length = static_cast<GLint>(source.size());
  glShaderSource(shader.id(), 1, &text, &length);
  glCompileShader(shader.id());
  GLint ok = GL_FALSE;
  glGetShaderiv(shader.id(), GL_COMPILE_STATUS, &ok);
  if (!ok) {
    eng::Log::error("Shader '" + std::string(name) + "' (" +
                    (type == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                    ") did not compile: " + infoLog(shader.id(), false));
    return {};
  }
  return shader;
}

}  // namespace

std::optional<ShaderProgram> ShaderProgram::build(std::string_view name,
                                                  std::string_view vertexSource,
                                                  std::string_view fragmentSource) {
  gl::Shader vs = compile(name, GL_VERTEX_SHADER, vertexSource);
  gl::Shader fs = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  // Tested only after both have compiled, so one run logs the errors of both.
  if (!vs || !fs) return std::nullopt;
  ShaderProgram p;
  p.program_ = gl::Program(glCreateProgram());
  glAttachShader(p.id(), vs.id());
  glAttachShader(p.id(), fs.id());
  glLinkProgram(p.id());
  GLint ok = GL_FALSE;
  glGetProgramiv(p.id(), GL_LINK_STATUS, &ok);
  if (!ok) {
    eng::Log::error("Shader '" + std::string(name) + "' did not link: " + infoLog(p.id(), true));
    return std::nullopt;
  }
  // A shader still attached would outlive its deletion until the program itself goes.
  glDetachShader(p.id(), vs.id());
  glDetachShader(p.id(), fs.id());
  return p;
}

}  // namespace app
