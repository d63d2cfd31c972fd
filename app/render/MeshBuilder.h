#pragma once
// The low-poly primitives as plain triangle lists with one normal per face: the faceted
// look comes from the data, so every material shades them the same way.

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "app/render/RenderFrame.h"

namespace app {

struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec2 uv;
};

struct MeshData {
  // Three per triangle, wound so that cross(b - a, c - a) is the outward face normal.
  std::vector<MeshVertex> vertices;
  int triangles() const { return static_cast<int>(vertices.size() / 3); }
};

MeshData buildMesh(MeshId id);

}  // namespace app
