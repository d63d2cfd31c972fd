#pragma once
// Draws Dear ImGui's draw lists with OpenGL ES 3.0: one streamed vertex and index buffer,
// a scissor per command, and two small programs: shapes (which read only the font atlas'
// white texel) are drawn without a texture read, text and pictures with one. Textures are
// GL names carried in ImTextureID.

#include <memory>
#include <optional>

#include <glm/vec2.hpp>

#include "app/render/GlObjects.h"
#include "app/render/RenderFrame.h"
#include "app/render/ShaderProgram.h"

struct ImDrawData;
struct ImDrawList;
struct ImDrawCmd;

namespace app {

class UiRenderer {
 public:
  // Null, with an error line, when the program fails to build. The GL context must be
  // current for the renderer's whole life.
  static std::unique_ptr<UiRenderer> create();

  // Draws over the framebuffer bound now, `framebufferSize` pixels large. The current ImGui
  // context's font atlas tells shapes from text.
  RenderStats render(const ImDrawData* data, glm::ivec2 framebufferSize);

  // Draw-list callbacks: what follows `blendPremultiplied` is blended as colour already
  // multiplied by its alpha (a picture this renderer drew into a cleared texture), until
  // `blendStraight` returns to the usual.
  static void blendPremultiplied(const ImDrawList*, const ImDrawCmd*);
  static void blendStraight(const ImDrawList*, const ImDrawCmd*);

  // A single-channel coverage texture read as white with that alpha (font atlases).
  static gl::Texture makeAlphaTexture(int width, int height, const unsigned char* pixels);
  // An RGBA texture for pictures in the UI; left undefined when `pixels` is null.
  static gl::Texture makeRgbaTexture(int width, int height, const unsigned char* pixels);

 private:
  UiRenderer() = default;
  std::optional<ShaderProgram> program_, solid_;  // textured; shapes of one colour
  gl::VertexArray vao_;
  gl::Buffer vertices_, indices_;
};

}  // namespace app
