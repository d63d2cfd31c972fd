/*
 * Checks the built-in meshes against a table of expected bounds, one parameterised run per mesh.
 * Each run builds the mesh, measures its extent, then walks the triangles to compare stored
 * normals with the winding and, for closed solids, with the direction away from the middle. A
 * separate test covers which way the flat meshes face and how the arrow's texture runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include <glm/geometric.hpp>

#include "app/render/MeshBuilder.h"

namespace {

using app::MeshId;

struct MeshCase {
  MeshId id;
  const char* name;
  glm::vec3 boundsMin, boundsMax;
  bool closed;  // a solid whose faces all point away from its centre
};

// Found by GoogleTest through argument lookup; failures then show the mesh name instead of raw
// bytes.
void PrintTo(const MeshCase& c, std::ostream* os) { *os << c.name; }

class MeshBuilderTest : public testing::TestWithParam<MeshCase> {};

TEST_P(MeshBuilderTest, HasTheDocumentedSizeAndFacesWoundOutwards) {
  const MeshCase& c = GetParam();
  app::MeshData m = app::buildMesh(c.id);
  ASSERT_GT(m.triangles(), 0);
  // Vertices are unindexed, three per triangle. The walk below reads i + 2, so a leftover vertex
  // has to stop the test here.
  ASSERT_EQ(m.vertices.size() % 3, 0u);
  // Starts inside out, so the first vertex sets both bounds.
  glm::vec3 lo(1e9f), hi(-1e9f);
  for (const auto& v : m.vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  // The tolerance leaves room for round shapes whose facets stop just short of the full radius.
  for (int a = 0; a < 3; ++a) {
    EXPECT_NEAR(lo[a], c.boundsMin[a], 0.02f) << c.name << " axis " << a;
    EXPECT_NEAR(hi[a], c.boundsMax[a], 0.02f) << c.name << " axis " << a;
  }
  for (size_t i = 0; i < m.vertices.size(); i += 3) {
    const auto& a = m.vertices[i];
    const auto& b = m.vertices[i + 1];
    const auto& d = m.vertices[i + 2];
    // A triangle with no area gives NaN here, which fails the comparison below, so such triangles
    // are caught too.
    glm::vec3 n = glm::normalize(glm::cross(b.position - a.position, d.position - a.position));
    // Flat shading: one normal per face, and the winding agrees with it.
    EXPECT_EQ(a.normal, b.normal);
    EXPECT_EQ(a.normal, d.normal);
    EXPECT_GT(glm::dot(n, a.normal), 0.999f) << c.name << " triangle " << i / 3;
    if (c.closed) {
      glm::vec3 centre = (a.position + b.position + d.position) / 3.0f;
      // A face whose plane passes through the middle gives 0, so the limit lies slightly below
      // that to absorb rounding.
      EXPECT_GE(glm::dot(a.normal, centre - (c.boundsMin + c.boundsMax) * 0.5f), -1e-4f)
          << c.name << " triangle " << i / 3 << " faces inwards";
    }
  }
}

// Cylinder and capsule are 2 units high, the other solids 1, so their y scale in a scene is a half
// height.
INSTANTIATE_TEST_SUITE_P(
    Primitives, MeshBuilderTest,
    testing::Values(MeshCase{MeshId::Cube, "cube", {-.5f, -.5f, -.5f}, {.5f, .5f, .5f}, true},
                    MeshCase{MeshId::Sphere, "sphere", {-.5f, -.5f, -.5f}, {.5f, .5f, .5f}, true},
                    MeshCase{MeshId::Cylinder, "cylinder", {-.5f, -1, -.5f}, {.5f, 1, .5f}, true},
                    MeshCase{MeshId::Cone, "cone", {-.5f, -.5f, -.5f}, {.5f, .5f, .5f}, true},
                    MeshCase{MeshId::Capsule, "capsule", {-.5f, -1, -.5f}, {.5f, 1, .5f}, true},
                    MeshCase{MeshId::Plane, "plane", {-5, 0, -5}, {5, 0, 5}, false},
                    MeshCase{MeshId::Wedge, "wedge", {-.5f, -.5f, -.5f}, {.5f, .5f, .5f}, true},
                    MeshCase{MeshId::Ring, "ring", {-.5f, -.1f, -.5f}, {.5f, .1f, .5f}, false},
                    MeshCase{MeshId::ArrowPlane, "arrow", {-.5f, 0, -.5f}, {.5f, 0, .5f}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeshBuilder, PlanesFaceUpAndTheArrowRunsAlongForward) {
  for (MeshId id : {MeshId::Plane, MeshId::ArrowPlane})
    for (const auto& v : app::buildMesh(id).vertices) EXPECT_EQ(v.normal, glm::vec3(0, 1, 0));
  // u grows with z, so an arrow pointing along +u points along the object's forward.
  for (const auto& v : app::buildMesh(MeshId::ArrowPlane).vertices)
    EXPECT_NEAR(v.uv.x, v.position.z + 0.5f, 1e-5f);
}

}  // namespace
