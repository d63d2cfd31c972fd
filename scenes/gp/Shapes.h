#pragma once
// The few ways the gameplay scene's content is put together from the engine's primitives:
// empty holders, visible parts, and static colliders and trigger volumes. Parts keep their
// object at scale 1 and size the mesh through MeshRenderer::size, so colliders and children
// of a part are never stretched by it.

#include <memory>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"

namespace scenes::gp {

using GO = std::shared_ptr<eng::GameObject>;

// A root object of the scene, optionally inactive.
GO rootObject(eng::Scene& s, const std::string& name, bool active = true);
// An empty child at a local position, turned by `yawDeg` about Y.
GO holder(eng::GameObject& parent, const std::string& name, glm::vec3 pos = {0, 0, 0},
          float yawDeg = 0.0f, bool active = true);

// A visible child: `mesh` sized `size` (on top of the primitive's own size), at local `pos`,
// turned by `euler` degrees.
GO part(eng::GameObject& parent, const std::string& name, eng::Mesh mesh, glm::vec4 colour,
        glm::vec3 pos, glm::vec3 size, glm::vec3 euler = {0, 0, 0},
        eng::Material material = eng::Material::Lit);

// A solid box on `go` (static unless an ancestor carries a rigid body), centred at `centre`.
void solidBox(eng::GameObject& go, glm::vec3 size, glm::vec3 centre = {0, 0, 0});
// A trigger volume on `go`.
void triggerBox(eng::GameObject& go, glm::vec3 size, glm::vec3 centre = {0, 0, 0});

// A quaternion for a turn of `yawDeg` about Y (the engine's heading: 0 faces +Z, 90 faces +X).
glm::quat yaw(float yawDeg);

}  // namespace scenes::gp
