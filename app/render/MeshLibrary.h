#pragma once
// The primitives on the GPU: one vertex array per mesh, reading its vertices from its own
// buffer and the per-instance data from the renderer's shared instance buffer.

#include <array>

#include "app/render/GlObjects.h"
#include "app/render/RenderFrame.h"

namespace app {

class MeshLibrary {
 public:
  // The GL context must be current.
  explicit MeshLibrary(GLuint instanceBuffer);

  // Binds the mesh's vertex array and points its instance attributes at `firstInstance`.
  void bind(MeshId id, uint32_t firstInstance) const;
  int vertexCount(MeshId id) const { return meshes_[index(id)].vertexCount; }
  int triangles(MeshId id) const { return meshes_[index(id)].vertexCount / 3; }
  const std::array<float, kMeshCount>& radii() const { return radii_; }

 private:
  static size_t index(MeshId id) { return static_cast<size_t>(id); }
  struct Gpu {
    gl::VertexArray vao;
    gl::Buffer vertices;
    int vertexCount = 0;
  };
  std::array<Gpu, kMeshCount> meshes_;
  std::array<float, kMeshCount> radii_{};
  GLuint instanceBuffer_ = 0;
};

}  // namespace app
