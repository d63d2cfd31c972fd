#pragma once
// Compiling and linking GLSL ES 3.00 programs, with the driver's message in the log when
// a shader does not build.

#include <optional>
#include <string>
#include <string_view>

#include "app/render/GlObjects.h"

namespace app {

class ShaderProgram {
 public:
  // Null, with an error line naming the program, when compiling or linking fails.
  [[nodiscard]] static std::optional<ShaderProgram> build(std::string_view name,
                                                          std::string_view vertexSource,
                                                          std::string_view fragmentSource);

  GLuint id() const { return program_.id(); }
  void use() const { glUseProgram(program_.id()); }
  GLint uniform(const char* name) const { return glGetUniformLocation(program_.id(), name); }

 private:
  gl::Program program_;
};

}  // namespace app
