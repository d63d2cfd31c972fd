/*
 * Gives the GL delete calls one common shape, a function taking a single id, so that each can
 * serve as the template argument of a Handle, and returns newly generated objects already wrapped
 * in their owner.
 */
#include "app/render/GlObjects.h"

namespace app::gl {

void deleteBuffer(GLuint id) { glDeleteBuffers(1, &id); }
void deleteVertexArray(GLuint id) { glDeleteVertexArrays(1, &id); }
void deleteTexture(GLuint id) { glDeleteTextures(1, &id); }
void deleteFramebuffer(GLuint id) { glDeleteFramebuffers(1, &id); }
void deleteRenderbuffer(GLuint id) { glDeleteRenderbuffers(1, &id); }
void deleteSampler(GLuint id) { glDeleteSamplers(1, &id); }
void deleteProgram(GLuint id) { glDeleteProgram(id); }
void deleteShader(GLuint id) { glDeleteShader(id); }

namespace {
// H cannot be deduced, so callers name it. Starting from 0 means a call that writes no name yields
// an empty handle.
template <class H, class Gen>
H generate(Gen gen) {
  GLuint id = 0;
  gen(1, &id);
  return H(id);
}
}  // namespace

Buffer makeBuffer() { return generate<Buffer>(glGenBuffers); }
VertexArray makeVertexArray() { return generate<VertexArray>(glGenVertexArrays); }
Texture makeTexture() { return generate<Texture>(glGenTextures); }
Framebuffer makeFramebuffer() { return generate<Framebuffer>(glGenFramebuffers); }
Renderbuffer makeRenderbuffer() { return generate<Renderbuffer>(glGenRenderbuffers); }
Sampler makeSampler() { return generate<Sampler>(glGenSamplers); }

}  // namespace app::gl
