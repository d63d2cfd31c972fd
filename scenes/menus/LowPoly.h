#pragma once
// Low-poly models made of the engine's primitives: one child object per part, put together
// as the gameplay scene's models are (scenes/gp/Shapes.h).

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/gp/Shapes.h"

namespace scenes::lowpoly {

using gp::part;
// A wheel of diameter d and width w standing on the ground, its axle along X.
std::shared_ptr<eng::GameObject> wheel(eng::GameObject& parent, const std::string& name,
                                       glm::vec3 pos, float d, float w);

}  // namespace scenes::lowpoly
