#pragma once
// An offscreen framebuffer of a chosen size, for screenshots and tests: draw into it, then
// read its pixels back. Multisampled when the driver allows, resolved on read.

#include <memory>

#include <glm/vec2.hpp>

#include "app/render/GlObjects.h"
#include "app/render/ImageRgba.h"

namespace app {

class RenderTarget {
 public:
  // Null, with an error line, when the framebuffer cannot be made complete.
  static std::unique_ptr<RenderTarget> create(glm::ivec2 size, int samples = 4);

  void bind() const;  // as the draw framebuffer, with the viewport set to the whole target
  static void bindDefault();
  glm::ivec2 size() const { return size_; }
  int samples() const { return samples_; }

  // Rows top to bottom, as image files want them.
  ImageRgba readPixels() const;
  // Resolves the samples (when there are) and copies the image over `size` pixels of the
  // framebuffer `fbo`, filtered when the sizes differ. Leaves `fbo` bound.
  void blitTo(GLuint fbo, glm::ivec2 size) const;

 private:
  RenderTarget() = default;
  // The framebuffer holding the single-sampled image, resolved into it first when the target
  // is multisampled.
  GLuint resolved() const;
  glm::ivec2 size_{0, 0};
  int samples_ = 0;
  gl::Framebuffer drawFbo_, resolveFbo_;
  gl::Renderbuffer color_, depth_, resolveColor_;
};

}  // namespace app
