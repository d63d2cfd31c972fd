/*
 * Wraps a GL object name in a template whose parameter is the matching delete function, so a
 * buffer and a texture are distinct types that cannot be mixed up. Zero means empty: a move leaves
 * zero behind, and reset skips it, so a name is passed on rather than deleted twice.
 */
#pragma once
// Owning handles for OpenGL ES objects: one move-only type per kind, deleted when dropped.
// The GL context must be current whenever one is created or destroyed.

#include <GLES3/gl3.h>

#include <utility>

namespace app::gl {

template <void (*Delete)(GLuint)>
class Handle {
 public:
  Handle() = default;
  // Takes ownership, so the id must not belong to another handle.
  explicit Handle(GLuint id) : id_(id) {}
  ~Handle() { reset(); }
  Handle(Handle&& o) noexcept : id_(std::exchange(o.id_, 0)) {}
  Handle& operator=(Handle&& o) noexcept {
    // Without this test a self-move would delete the object and leave the handle empty.
    if (this != &o) {
      reset();
      id_ = std::exchange(o.id_, 0);
    }
    return *this;
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  GLuint id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  void reset() {
    if (id_) Delete(id_);
    id_ = 0;
  }

 private:
  GLuint id_ = 0;
};

void deleteBuffer(GLuint id);
void deleteVertexArray(GLuint id);
void deleteTexture(GLuint id);
void deleteFramebuffer(GLuint id);
void deleteRenderbuffer(GLuint id);
void deleteSampler(GLuint id);
void deleteProgram(GLuint id);
void deleteShader(GLuint id);

using Buffer = Handle<&deleteBuffer>;
using VertexArray = Handle<&deleteVertexArray>;
using Texture = Handle<&deleteTexture>;
using Framebuffer = Handle<&deleteFramebuffer>;
using Renderbuffer = Handle<&deleteRenderbuffer>;
using Sampler = Handle<&deleteSampler>;
using Program = Handle<&deleteProgram>;
using Shader = Handle<&deleteShader>;

Buffer makeBuffer();
VertexArray makeVertexArray();
Texture makeTexture();
Framebuffer makeFramebuffer();
Renderbuffer makeRenderbuffer();
Sampler makeSampler();

}  // namespace app::gl
