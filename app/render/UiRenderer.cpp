/*
 * Turns ImGui's finished draw data into GL calls. create() builds two programs on one vertex
 * shader and records the vertex layout in a vertex array; render() sets the state it draws with,
 * streams each draw list through the same two buffers and splits its commands into runs of shapes
 * and of textured triangles. The blend callbacks are meant to be queued in a draw list, where
 * render() runs them between draws. The texture makers need a current GL context but no renderer.
 */
#include "app/render/UiRenderer.h"

#include <imgui.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace app {
namespace {

// Both programs share this shader, and its fixed locations 0 to 2 match the attribute pointers set
// in create(), so one vertex array serves either program.
const char* const kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

const char* const kFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = vColor * texture(uTexture, vUv);
}
)";

// Shapes read the atlas' white texel, which is 1: the colour alone is the same picture
// without a texture read per pixel.
const char* const kSolidFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = vColor;
}
)";

// With a buffer bound, GL reads these pointer arguments as byte offsets into it.
const void* offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

GLuint textureName(ImTextureID id) { return static_cast<GLuint>(reinterpret_cast<uintptr_t>(id)); }

// Exact float comparison works here because ImGui copies the white texel's uv unchanged into the
// vertices of its plain shapes.
bool isWhite(const ImDrawVert& v, ImVec2 white) { return v.uv.x == white.x && v.uv.y == white.y; }

// A triangle of a shape: every corner reads the atlas' white texel.
bool isSolid(const ImDrawVert* vertices, const ImDrawIdx* triangle, ImVec2 white) {
  // The uv is interpolated between corners, so three equal ones mean the whole triangle samples
  // that one texel.
  return isWhite(vertices[triangle[0]], white) && isWhite(vertices[triangle[1]], white) &&
         isWhite(vertices[triangle[2]], white);
}

// Acts on the texture bound now. The default minifying filter expects mipmaps, and a texture with
// a single level would be incomplete under it.
void linearClamp() {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// A tightly packed, linearly filtered texture, left bound for any further settings.
gl::Texture uploadBound(int width, int height, GLint internalFormat, GLenum format,
                        const unsigned char* pixels) {
  gl::Texture t = gl::makeTexture();
  glBindTexture(GL_TEXTURE_2D, t.id());
  // Rows are packed without padding. At the default alignment of 4, a one-byte texture 5 pixels
  // wide would be read 8 bytes per row and come out skewed.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, GL_UNSIGNED_BYTE,
               pixels);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  linearClamp();
  return t;
}

}  // namespace

std::unique_ptr<UiRenderer> UiRenderer::create() {
  // The constructor is private, which std::make_unique could not reach.
  std::unique_ptr<UiRenderer> r(new UiRenderer());
  r->program_ = ShaderProgram::build("ui", kVertex, kFragment);
  r->solid_ = ShaderProgram::build("ui shapes", kVertex, kSolidFragment);
  if (!r->program_ || !r->solid_) return nullptr;
  r->program_->use();
  // Unit 0 is the one render() binds to. The program keeps the value, so it is set once.
  glUniform1i(r->program_->uniform("uTexture"), 0);
  glUseProgram(0);

  r->vao_ = gl::makeVertexArray();
  r->vertices_ = gl::makeBuffer();
  r->indices_ = gl::makeBuffer();
  glBindVertexArray(r->vao_.id());
  glBindBuffer(GL_ARRAY_BUFFER, r->vertices_.id());
  // The vertex array remembers the element buffer binding but not the GL_ARRAY_BUFFER one, which
  // is why render() binds only the vertices again.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, r->indices_.id());
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                        offset(offsetof(ImDrawVert, pos)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                        offset(offsetof(ImDrawVert, uv)));
  glEnableVertexAttribArray(2);
  // Normalised: colour bytes 0 to 255 reach the shader as 0 to 1.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                        offset(offsetof(ImDrawVert, col)));
  glBindVertexArray(0);
  return r;
}

gl::Texture UiRenderer::makeAlphaTexture(int width, int height, const unsigned char* pixels) {
#ifdef __EMSCRIPTEN__
  // WebGL 2 has no texture swizzle; luminance-alpha reads as white with the coverage as alpha,
  // at half the memory of RGBA.
  std::vector<unsigned char> la(static_cast<size_t>(width) * static_cast<size_t>(height) * 2, 255);
  // Only the alpha bytes are written; a coverage of 128 becomes the pair (255, 128).
  for (size_t i = 0; i * 2 < la.size(); ++i) la[i * 2 + 1] = pixels[i];
  gl::Texture t = uploadBound(width, height, GL_LUMINANCE_ALPHA, GL_LUMINANCE_ALPHA, la.data());
#else
  gl::Texture t = uploadBound(width, height, GL_R8, GL_RED, pixels);
  // A quarter of the memory of an RGBA atlas; the swizzle makes it read as white.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
#endif
  glBindTexture(GL_TEXTURE_2D, 0);
  return t;
}

gl::Texture UiRenderer::makeRgbaTexture(int width, int height, const unsigned char* pixels) {
  gl::Texture t = uploadBound(width, height, GL_RGBA8, GL_RGBA, pixels);
  glBindTexture(GL_TEXTURE_2D, 0);
  return t;
}

// The source colour is added whole because it already carries its alpha. Under blendStraight,
// white at half alpha, stored as 0.5, would be multiplied again and add only 0.25.
void UiRenderer::blendPremultiplied(const ImDrawList*, const ImDrawCmd*) {
  glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void UiRenderer::blendStraight(const ImDrawList*, const ImDrawCmd*) {
  // Alpha has its own factors so that the target gathers true coverage: 0.5 drawn into a cleared
  // texture leaves 0.5, not 0.25. The result is a premultiplied picture, as blendPremultiplied
  // expects.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

RenderStats UiRenderer::render(const ImDrawData* data, glm::ivec2 fb) {
  RenderStats stats;
  // Nothing to draw, or a window of no size: return zero counts before touching any GL state or
  // dividing by the display size.
  if (!data || !data->Valid || data->CmdListsCount == 0 || fb.x <= 0 || fb.y <= 0) return stats;
  if (data->DisplaySize.x <= 0.0f || data->DisplaySize.y <= 0.0f) return stats;

  const ImVec2 origin = data->DisplayPos;
  // Display units to framebuffer pixels: a display 800 wide on a framebuffer of 1600 gives 2.
  const float sx = static_cast<float>(fb.x) / data->DisplaySize.x;
  const float sy = static_cast<float>(fb.y) / data->DisplaySize.y;

  glViewport(0, 0, fb.x, fb.y);
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  // Called directly so that a blend mode left over from earlier drawing does not leak into this
  // frame.
  blendStraight(nullptr, nullptr);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_SCISSOR_TEST);

  const float l = origin.x, r = origin.x + data->DisplaySize.x;
  const float t = origin.y, b = origin.y + data->DisplaySize.y;
  // Column by column, an orthographic projection with y flipped: the display's top edge t lands on
  // +1 and its bottom edge b on -1.
  const float projection[16] = {
      2.0f / (r - l),    0, 0, 0, 0, 2.0f / (t - b), 0, 0, 0, 0, -1, 0, (r + l) / (l - r),
      (t + b) / (b - t), 0, 1};
  // The textured program comes last, so it is the one in use when `current` is set to it below.
  for (const ShaderProgram* p : {&*solid_, &*program_}) {
    p->use();
    glUniformMatrix4fv(p->uniform("uProjection"), 1, GL_FALSE, projection);
  }
  const ShaderProgram* current = &*program_;
  const ImFontAtlas* fonts = ImGui::GetIO().Fonts;
  const ImVec2 white = fonts->TexUvWhitePixel;
  glBindVertexArray(vao_.id());
  glActiveTexture(GL_TEXTURE0);
  // A sampler object left on the unit would override the texture's own filtering and wrapping.
  glBindSampler(0, 0);

  for (int n = 0; n < data->CmdListsCount; ++n) {
    const ImDrawList* list = data->CmdLists[n];
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list->VtxBuffer.Size) * sizeof(ImDrawVert),
                 list->VtxBuffer.Data, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list->IdxBuffer.Size) * sizeof(ImDrawIdx),
                 list->IdxBuffer.Data, GL_STREAM_DRAW);
    for (int c = 0; c < list->CmdBuffer.Size; ++c) {
      const ImDrawCmd& cmd = list->CmdBuffer[c];
      // Callbacks run in draw order, and a blend mode they set lasts into later lists until
      // another callback changes it.
      if (cmd.UserCallback) {
        // Reset-state requests need nothing: every command sets what it uses.
        if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(list, &cmd);
        continue;
      }
      float x0 = (cmd.ClipRect.x - origin.x) * sx, y0 = (cmd.ClipRect.y - origin.y) * sy;
      float x1 = (cmd.ClipRect.z - origin.x) * sx, y1 = (cmd.ClipRect.w - origin.y) * sy;
      // Skips empty and off-screen clips; glScissor rejects a negative width or height.
      if (x1 <= x0 || y1 <= y0 || x1 <= 0 || y1 <= 0 || x0 >= fb.x || y0 >= fb.y) continue;
      // GL measures the scissor from the bottom. On a framebuffer 600 high, a clip from y 100 to
      // 150 starts at 450 and is 50 high.
      glScissor(static_cast<GLint>(x0), static_cast<GLint>(fb.y - y1),
                static_cast<GLsizei>(x1 - x0), static_cast<GLsizei>(y1 - y0));
      glBindTexture(GL_TEXTURE_2D, textureName(cmd.GetTexID()));
      // Runs of shapes and of text in the order they were drawn, each with its program.
      const bool atlas = cmd.GetTexID() == fonts->TexID;
      const ImDrawVert* vertices = list->VtxBuffer.Data;
      const ImDrawIdx* indices = list->IdxBuffer.Data + cmd.IdxOffset;
      // Each pass takes the longest run of one kind. Two shape triangles followed by two of text
      // draw as indices 0 to 6, then 6 to 12.
      for (unsigned start = 0, end = 0; start < cmd.ElemCount; start = end) {
        // Only the atlas has the white texel; the same uv in another picture is an ordinary pixel.
        const bool solid = atlas && isSolid(vertices, indices + start, white);
        for (end = start + 3; end < cmd.ElemCount; end += 3)
          if ((atlas && isSolid(vertices, indices + end, white)) != solid) break;
        const ShaderProgram& p = solid ? *solid_ : *program_;
        if (&p != current) {
          p.use();
          current = &p;
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - start),
                       sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                       offset((cmd.IdxOffset + start) * sizeof(ImDrawIdx)));
        ++stats.drawCalls;
      }
      stats.triangles += cmd.ElemCount / 3;
    }
  }

  // Leaves a fixed state rather than the caller's: depth test and depth writes on, blending and
  // scissor off. Culling stays off and the viewport stays changed.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glUseProgram(0);
  return stats;
}

}  // namespace app
