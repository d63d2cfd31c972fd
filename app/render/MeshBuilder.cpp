/*
 * Computes every primitive from corner points. The generators hand their corners, with a rough
 * outward direction, to quad and tri, which settle the winding, derive the flat normal and append
 * three vertices per triangle, shared with no other triangle. buildMesh picks the generator by id
 * and returns a fresh mesh each time. The shapes are centred on the origin, with Y as the axis of
 * the round ones.
 */
#include "app/render/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include <glm/geometric.hpp>

namespace app {
namespace {

constexpr float kPi = 3.14159265358979f;

// Adds a triangle facing `outward`: the winding and the face normal are derived from it, so
// the generators below only have to get the corners right.
void tri(MeshData& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 outward,
         glm::vec2 ua = {0, 0}, glm::vec2 ub = {1, 0}, glm::vec2 uc = {0, 1}) {
  glm::vec3 n = glm::cross(b - a, c - a);
  float len = glm::length(n);
  if (len < 1e-9f) return;  // degenerate (a pole): nothing to draw
  n /= len;
  // Only the sign of this product counts, so `outward` need not be normalised or exact. For a =
  // (0,0,0), b = (1,0,0), c = (0,0,1) the normal comes out as -Y; with outward +Y, b and c change
  // places together with their uvs, and the normal becomes +Y.
  if (glm::dot(n, outward) < 0.0f) {
    std::swap(b, c);
    std::swap(ub, uc);
    n = -n;
  }
  m.vertices.push_back({a, n, ua});
  m.vertices.push_back({b, n, ub});
  m.vertices.push_back({c, n, uc});
}

// The corners must lie in one plane and go round the edge in order, in either direction. The split
// runs along a to c.
void quad(MeshData& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 outward,
          glm::vec2 ua = {0, 0}, glm::vec2 ub = {1, 0}, glm::vec2 uc = {1, 1},
          glm::vec2 ud = {0, 1}) {
  tri(m, a, b, c, outward, ua, ub, uc);
  tri(m, a, c, d, outward, ua, uc, ud);
}

MeshData cube() {
  MeshData m;
  for (int axis = 0; axis < 3; ++axis) {
    for (float s : {-1.0f, 1.0f}) {
      glm::vec3 n(0.0f);
      n[axis] = s;
      glm::vec3 u(0.0f), v(0.0f);
      // The two axes other than `axis`, by wrapping round: for axis 0 and s = 1 the face centre is
      // (0.5, 0, 0), and the corners lie at y and z of plus or minus 0.5.
      u[(axis + 1) % 3] = 0.5f;
      v[(axis + 2) % 3] = 0.5f;
      glm::vec3 c = n * 0.5f;
      quad(m, c - u - v, c + u - v, c + u + v, c - u + v, n);
    }
  }
  return m;
}

MeshData sphere() {
  // An icosahedron split once: 80 faces, round enough and clearly faceted.
  const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
  std::vector<glm::vec3> p = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0},
                              {0, -1, t}, {0, 1, t}, {0, -1, -t}, {0, 1, -t},
                              {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
  // Kept at unit length until the last loop, because the midpoints and uvOf work on directions;
  // the radius of 0.5 is applied only there.
  for (auto& v : p) v = glm::normalize(v);
  std::vector<std::array<int, 3>> faces = {
      {0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
      {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
      {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
  // Remembers each edge's midpoint, so the two faces that share an edge use the same point.
  std::map<std::pair<int, int>, int> mid;
  auto midpoint = [&](int a, int b) {
    // Ordered, so that edge (11, 5) of the first face and (5, 11) of a later one find the same
    // entry.
    auto key = std::minmax(a, b);
    auto it = mid.find(key);
    if (it != mid.end()) return it->second;
    // Pushed out to the sphere; left on the flat edge, the split would add faces without making
    // the shape any rounder.
    p.push_back(glm::normalize(p[a] + p[b]));
    int idx = static_cast<int>(p.size()) - 1;
    mid.emplace(key, idx);
    return idx;
  };
  std::vector<std::array<int, 3>> fine;
  for (auto [a, b, c] : faces) {
    int ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
    // Three corner triangles and the middle one. Their winding does not matter, since tri turns
    // each face away from the centre.
    fine.push_back({a, ab, ca});
    fine.push_back({b, bc, ab});
    fine.push_back({c, ca, bc});
    fine.push_back({ab, bc, ca});
  }
  MeshData m;
  auto uvOf = [](glm::vec3 d) {
    return glm::vec2(0.5f + std::atan2(d.z, d.x) / (2 * kPi), 0.5f + std::asin(d.y) / kPi);
  };
  for (auto [a, b, c] : fine) {
    glm::vec3 pa = p[a] * 0.5f, pb = p[b] * 0.5f, pc = p[c] * 0.5f;
    tri(m, pa, pb, pc, pa + pb + pc, uvOf(p[a]), uvOf(p[b]), uvOf(p[c]));
  }
  return m;
}

// Angle 0 lies on +X and a quarter turn on +Z.
glm::vec3 around(float angle, float radius, float y) {
  return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

// Radius 0.5 and two units tall, from y = -1 to 1. Each segment adds a side quad and one triangle
// to each cap.
MeshData cylinder(int segments = 12) {
  MeshData m;
  const float r = 0.5f, h = 1.0f;
  for (int i = 0; i < segments; ++i) {
    float a0 = 2 * kPi * i / segments, a1 = 2 * kPi * (i + 1) / segments;
    glm::vec3 b0 = around(a0, r, -h), b1 = around(a1, r, -h);
    glm::vec3 t0 = around(a0, r, h), t1 = around(a1, r, h);
    float u0 = float(i) / segments, u1 = float(i + 1) / segments;
    glm::vec3 out = around((a0 + a1) / 2, 1.0f, 0.0f);
    quad(m, b0, b1, t1, t0, out, {u0, 0}, {u1, 0}, {u1, 1}, {u0, 1});
    tri(m, {0, h, 0}, t0, t1, {0, 1, 0}, {0.5f, 0.5f});
    tri(m, {0, -h, 0}, b0, b1, {0, -1, 0}, {0.5f, 0.5f});
  }
  return m;
}

MeshData cone(int segments = 12) {
  MeshData m;
  const float r = 0.5f;
  for (int i = 0; i < segments; ++i) {
    float a0 = 2 * kPi * i / segments, a1 = 2 * kPi * (i + 1) / segments;
    glm::vec3 b0 = around(a0, r, -0.5f), b1 = around(a1, r, -0.5f);
    // Square to the slant: the side falls 1 while widening by 0.5, so its normal leans up by 0.5
    // for each 1 outwards.
    glm::vec3 out = around((a0 + a1) / 2, 1.0f, 0.5f);
    tri(m, {0, 0.5f, 0}, b0, b1, out, {0.5f, 1}, {float(i) / segments, 0},
        {float(i + 1) / segments, 0});
    tri(m, {0, -0.5f, 0}, b0, b1, {0, -1, 0}, {0.5f, 0.5f});
  }
  return m;
}

MeshData capsule(int segments = 12, int capRings = 3) {
  MeshData m;
  const float r = 0.5f, half = 0.5f;  // straight part from -0.5 to 0.5, caps add 0.5 each
  // Latitude rings from the bottom pole to the top pole; the equator ring is doubled to
  // make the straight part.
  std::vector<std::pair<float, float>> rings;  // (radius, y)
  // With three cap rings the angles are -90, -60, -30 and 0 degrees, giving radii of about 0,
  // 0.25, 0.43 and 0.5 at heights of about -1, -0.93, -0.75 and -0.5.
  for (int k = 0; k <= capRings; ++k) {
    float phi = -kPi / 2 + (kPi / 2) * k / capRings;
    rings.emplace_back(r * std::cos(phi), -half + r * std::sin(phi));
  }
  for (int k = 0; k <= capRings; ++k) {
    float phi = (kPi / 2) * k / capRings;
    rings.emplace_back(r * std::cos(phi), half + r * std::sin(phi));
  }
  for (size_t k = 0; k + 1 < rings.size(); ++k) {
    auto [r0, y0] = rings[k];
    auto [r1, y1] = rings[k + 1];
    // The height of the axis point that the band faces away from: a cap's own centre at plus or
    // minus 0.5, or 0 for the straight part.
    float yc = std::clamp((y0 + y1) / 2, -half, half);
    for (int i = 0; i < segments; ++i) {
      float a0 = 2 * kPi * i / segments, a1 = 2 * kPi * (i + 1) / segments;
      glm::vec3 p00 = around(a0, r0, y0), p01 = around(a1, r0, y0);
      glm::vec3 p10 = around(a0, r1, y1), p11 = around(a1, r1, y1);
      glm::vec3 centre = (p00 + p01 + p10 + p11) / 4.0f;
      glm::vec3 out = centre - glm::vec3(0, yc, 0);
      tri(m, p00, p01, p11, out);
      tri(m, p00, p11, p10, out);
    }
  }
  return m;
}

// Ten units on a side, with the uvs running from 0 to 1 once across the whole of it.
MeshData plane() {
  MeshData m;
  quad(m, {-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}, {0, 1, 0}, {0, 0}, {1, 0}, {1, 1},
       {0, 1});
  return m;
}

// A ramp climbing towards +Z, from the floor at z = -0.5 to full height at z = 0.5.
MeshData wedge() {
  MeshData m;
  const glm::vec3 a{-0.5f, -0.5f, -0.5f}, b{0.5f, -0.5f, -0.5f};  // low edge
  const glm::vec3 c{0.5f, -0.5f, 0.5f}, d{-0.5f, -0.5f, 0.5f};    // back of the floor
  const glm::vec3 e{0.5f, 0.5f, 0.5f}, f{-0.5f, 0.5f, 0.5f};      // top edge
  quad(m, a, b, c, d, {0, -1, 0});
  quad(m, d, c, e, f, {0, 0, 1});
  quad(m, a, b, e, f, {0, 1, -1});
  tri(m, a, d, f, {-1, 0, 0});
  tri(m, b, c, e, {1, 0, 0});
  return m;
}

// Lies flat in the XZ plane; 0.4 plus 0.1 gives an outer radius of 0.5.
MeshData ring(int segments = 16, int sides = 6) {
  MeshData m;
  const float major = 0.4f, minor = 0.1f;
  auto point = [&](int i, int j) {
    float a = 2 * kPi * i / segments, b = 2 * kPi * j / sides;
    float rr = major + minor * std::cos(b);
    return glm::vec3(std::cos(a) * rr, minor * std::sin(b), std::sin(a) * rr);
  };
  for (int i = 0; i < segments; ++i) {
    float am = 2 * kPi * (i + 0.5f) / segments;
    glm::vec3 tube = around(am, major, 0.0f);
    for (int j = 0; j < sides; ++j) {
      glm::vec3 p00 = point(i, j), p10 = point(i + 1, j), p01 = point(i, j + 1),
                p11 = point(i + 1, j + 1);
      // Measured from the middle of the tube, not from the origin: faces on the inside of the ring
      // must point towards the hole.
      glm::vec3 out = (p00 + p10 + p01 + p11) / 4.0f - tube;
      tri(m, p00, p10, p11, out);
      tri(m, p00, p11, p01, out);
    }
  }
  return m;
}

MeshData arrowPlane() {
  MeshData m;
  // u along +Z (the arrow's length), v across along +X.
  quad(m, {-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {0, 1, 0}, {0, 0},
       {1, 0}, {1, 1}, {0, 1});
  return m;
}

}  // namespace

// Count, or a value outside the enum, gives a mesh with no vertices. There is no default label, so
// a compiler with switch warnings on can point out an id that lacks a case.
MeshData buildMesh(MeshId id) {
  switch (id) {
    case MeshId::Cube:
      return cube();
    case MeshId::Sphere:
      return sphere();
    case MeshId::Cylinder:
      return cylinder();
    case MeshId::Cone:
      return cone();
    case MeshId::Capsule:
      return capsule();
    case MeshId::Plane:
      return plane();
    case MeshId::Wedge:
      return wedge();
    case MeshId::Ring:
      return ring();
    case MeshId::ArrowPlane:
      return arrowPlane();
    case MeshId::Count:
      break;
  }
  return {};
}

}  // namespace app
