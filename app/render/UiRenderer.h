#pragma once
// Draws Dear ImGui's draw lists with OpenGL ES 3.0: one streamed vertex and index buffer,
// one small program, a scissor per command. Textures are GL names carried in ImTextureID.

#include <memory>
#include <optional>

#include <glm/vec2.hpp>

#include "app/render/GlObjects.h"
#include "app/render/RenderFrame.h"
#include "app/render/ShaderProgram.h"

struct ImDrawData;

namespace app {

class UiRenderer {
 public:
  // Null, with an error line, when the program fails to build. The GL context must be
  // current for the renderer's whole life.
  static std::unique_ptr<UiRenderer> create();

  // Draws over the framebuffer bound now, `framebufferSize` pixels large.
  RenderStats render(const ImDrawData* data, glm::ivec2 framebufferSize);

  // A single-channel coverage texture read as white with that alpha (font atlases).
  static gl::Texture makeAlphaTexture(int width, int height, const unsigned char* pixels);
  // An RGBA texture for pictures in the UI.
  static gl::Texture makeRgbaTexture(int width, int height, const unsigned char* pixels);

 private:
  UiRenderer() = default;
  std::optional<ShaderProgram> program_;
  gl::VertexArray vao_;
  gl::Buffer vertices_, indices_;
  GLint projection_ = -1;
};

}  // namespace app
