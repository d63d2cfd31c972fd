/*
 * Draws go to one framebuffer, which is multisampled when more than one sample was granted; a
 * second, single-sampled one then exists just to resolve into. Copying and reading back both go
 * through resolved(), so they see the same kind of image whichever way the target was made. These
 * calls change the current framebuffer bindings, so callers need to know what each leaves bound.
 */
#include "app/render/RenderTarget.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace app {
namespace {

// Makes and attaches fresh objects; a null `depth` gives a colour-only framebuffer, enough for a
// resolve. Leaves framebuffer 0 bound, whatever was bound before.
bool makeAttachments(gl::Framebuffer& fbo, gl::Renderbuffer& color, gl::Renderbuffer* depth,
                     glm::ivec2 size, int samples) {
  fbo = gl::makeFramebuffer();
  color = gl::makeRenderbuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, fbo.id());
  glBindRenderbuffer(GL_RENDERBUFFER, color.id());
  // With 0 samples this call gives plain single-sampled storage, so one path serves both kinds.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color.id());
  if (depth) {
    *depth = gl::makeRenderbuffer();
    glBindRenderbuffer(GL_RENDERBUFFER, depth->id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              depth->id());
  }
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return ok;
}

}  // namespace

std::unique_ptr<RenderTarget> RenderTarget::create(glm::ivec2 size, int samples) {
  GLint maxSize = 0, maxSamples = 0;
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  if (size.x <= 0 || size.y <= 0 || size.x > maxSize || size.y > maxSize) {
    eng::Log::error("Offscreen target size " + std::to_string(size.x) + "x" +
                    std::to_string(size.y) + " is out of range (1 to " + std::to_string(maxSize) +
                    ")");
    return nullptr;
  }
  std::unique_ptr<RenderTarget> t(new RenderTarget());
  t->size_ = size;
  // Asking for 8 where the driver allows 4 gives 4. A result of 1 counts as no multisampling and
  // becomes 0 below.
  t->samples_ = std::clamp(samples, 0, std::max(maxSamples, 0));
  if (t->samples_ > 1) {
    if (!makeAttachments(t->drawFbo_, t->color_, &t->depth_, size, t->samples_) ||
        !makeAttachments(t->resolveFbo_, t->resolveColor_, nullptr, size, 0)) {
      t->samples_ = 0;  // fall back to a plain target below
    }
  } else {
    t->samples_ = 0;
  }
  // Reached by a plain request and by a failed multisampled one; drops any half-made resolve
  // objects first.
  if (t->samples_ == 0) {
    t->resolveFbo_.reset();
    t->resolveColor_.reset();
    if (!makeAttachments(t->drawFbo_, t->color_, &t->depth_, size, 0)) {
      eng::Log::error("Offscreen framebuffer is incomplete");
      return nullptr;
    }
  }
  return t;
}

void RenderTarget::bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_.id());
  glViewport(0, 0, size_.x, size_.y);
}

void RenderTarget::bindDefault() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

// Changes the read and draw bindings when multisampled and leaves them alone otherwise, so callers
// bind what they need afterwards.
GLuint RenderTarget::resolved() const {
  if (samples_ <= 1) return drawFbo_.id();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_.id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_.id());
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  return resolveFbo_.id();
}

void RenderTarget::blitTo(GLuint fbo, glm::ivec2 size) const {
  // Through our own single-sampled image: a multisampled source may only be blitted to a
  // target of its exact format, which a window's framebuffer need not have.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved());
  // Bound after resolved(), which may have pointed the draw binding at the resolve framebuffer.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo);
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                    size == size_ ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
}

ImageRgba RenderTarget::readPixels() const {
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  // The argument is evaluated first, so this bind overrides the split bindings the resolve leaves.
  glBindFramebuffer(GL_FRAMEBUFFER, resolved());
  ImageRgba img;
  img.width = size_.x;
  img.height = size_.y;
  img.pixels.resize(static_cast<size_t>(size_.x) * size_.y * 4);
  // Rows are packed without padding, matching the buffer size above.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, img.pixels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  // GL's rows run bottom to top.
  const size_t row = static_cast<size_t>(size_.x) * 4;
  std::vector<uint8_t> swap(row);
  // Swaps rows from the outside in; with an odd height the middle row stays put.
  for (int y = 0; y < size_.y / 2; ++y) {
    uint8_t* a = img.pixels.data() + y * row;
    uint8_t* b = img.pixels.data() + (size_.y - 1 - y) * row;
    std::memcpy(swap.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, swap.data(), row);
  }
  return img;
}

}  // namespace app
