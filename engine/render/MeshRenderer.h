#pragma once
// What the app draws for an object: a primitive mesh, a colour, a material. Headless runs
// draw nothing but keep the data, so tests can read it.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/core/Behaviour.h"

namespace eng {

// Primitives, sized like the usual engine primitives: unit cube, sphere of diameter 1,
// cylinder and capsule of diameter 1 and height 2, cone with a unit base, a 10 x 10 plane,
// a unit wedge rising along +Z, a ring (torus) of diameter 1, and a 1 x 1 arrow plane.
enum class Mesh { Cube, Sphere, Cylinder, Cone, Capsule, Plane, Wedge, Ring, Arrow, Count };
enum class Material { Lit, Unlit, ScrollingArrow, Water, Count };

class MeshRenderer : public Behaviour {
 public:
  unsigned frameHooks() const override { return 0; }
  MeshRenderer() = default;
  MeshRenderer(Mesh m, glm::vec4 c, Material mat = Material::Lit)
      : mesh(m), color(c), material(mat) {}

  Mesh mesh = Mesh::Cube;
  glm::vec4 color{1.0f};
  Material material = Material::Lit;
  // Extra scale on top of the object's transform: lets one object carry a sized box
  // without scaling its children.
  glm::vec3 size{1.0f};
  glm::vec3 offset{0.0f};
  bool castShadows = true;

  glm::vec2 textureOffset(const std::string& property) const;
  void setTextureOffset(const std::string& property, glm::vec2 offset);

  void reflect(Reflector& r) override;

 private:
  glm::vec2 mainTexOffset_{0.0f};
};

}  // namespace eng
