#pragma once
// Low-poly models made of the engine's primitives: one child object per part.

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace scenes::lowpoly {

// A part at pos (local), sized by `size` on top of the primitive's own size, turned by
// `euler` degrees.
std::shared_ptr<eng::GameObject> part(eng::GameObject& parent, const std::string& name,
                                      eng::Mesh mesh, glm::vec4 colour, glm::vec3 pos,
                                      glm::vec3 size, glm::vec3 euler = {0.0f, 0.0f, 0.0f});

}  // namespace scenes::lowpoly
