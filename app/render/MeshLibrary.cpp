/*
 * Uploads every primitive once, each into its own vertex array and static buffer, and keeps the
 * distance of its farthest vertex from the origin as the bounding radius. The per-vertex
 * attributes are set for good in the constructor, while the per-instance ones are pointed into the
 * shared instance buffer by bind, which therefore has to run before each batch is drawn. Both need
 * the GL context to be current.
 */
#include "app/render/MeshLibrary.h"

#include <algorithm>
#include <cstddef>

#include <glm/geometric.hpp>

#include "app/render/Batcher.h"
#include "app/render/MeshBuilder.h"

namespace app {
namespace {

// A mat4 fills four attribute locations, here 3 to 6, so the colour starts at 7.
constexpr GLuint kModelAttr = 3;
constexpr GLuint kColorAttr = 7;
constexpr GLuint kTextureAttr = 8;

const void* offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

// Only the buffer's name is kept, so the buffer must outlive the use of this library.
MeshLibrary::MeshLibrary(GLuint instanceBuffer) : instanceBuffer_(instanceBuffer) {
  for (size_t i = 0; i < kMeshCount; ++i) {
    MeshData data = buildMesh(static_cast<MeshId>(i));
    float r = 0.0f;
    for (const auto& v : data.vertices) r = std::max(r, glm::length(v.position));
    radii_[i] = r;

    Gpu& g = meshes_[i];
    g.vao = gl::makeVertexArray();
    g.vertices = gl::makeBuffer();
    g.vertexCount = static_cast<int>(data.vertices.size());
    glBindVertexArray(g.vao.id());
    glBindBuffer(GL_ARRAY_BUFFER, g.vertices.id());
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          offset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          offset(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          offset(offsetof(MeshVertex, uv)));
    // A divisor of 1 advances these once per instance instead of once per vertex. Their pointers
    // are left to bind.
    for (GLuint a = kModelAttr; a <= kTextureAttr; ++a) {
      glEnableVertexAttribArray(a);
      glVertexAttribDivisor(a, 1);
    }
  }
  // Unbound so that later attribute calls cannot alter the last mesh's vertex array.
  glBindVertexArray(0);
}

void MeshLibrary::bind(MeshId id, uint32_t firstInstance) const {
  glBindVertexArray(meshes_[index(id)].vao.id());
  // Must precede the pointer calls, which record the buffer bound at that moment. With
  // firstInstance 10 the base is 960 bytes, and the colour is read from 1024.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // ES 3.0 has no base instance, so each batch re-points the instance attributes.
  size_t base = static_cast<size_t>(firstInstance) * sizeof(InstanceData);
  for (GLuint c = 0; c < 4; ++c)
    glVertexAttribPointer(kModelAttr + c, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          offset(base + offsetof(InstanceData, model) + c * sizeof(glm::vec4)));
  glVertexAttribPointer(kColorAttr, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                        offset(base + offsetof(InstanceData, color)));
  glVertexAttribPointer(kTextureAttr, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                        offset(base + offsetof(InstanceData, texture)));
}

}  // namespace app
