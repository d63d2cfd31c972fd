/*
 * Creates an object, places it in its parent's frame, adds a renderer or box collider where one is
 * wanted, and hands it back for the caller to extend. No state is kept between calls.
 */
#include "scenes/gp/Shapes.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace scenes::gp {

GO rootObject(eng::Scene& s, const std::string& name, bool active) {
  GO go = s.CreateObject(name);
  if (!active) go->SetActive(false);
  return go;
}

GO holder(eng::GameObject& parent, const std::string& name, glm::vec3 pos, float yawDeg,
          bool active) {
  GO go = parent.CreateChild(name);
  go->transform().setLocalPosition(pos);
  // A zero yaw skips the call, so the new child keeps the rotation it was created with.
  if (yawDeg != 0.0f) go->transform().setLocalRotation(yaw(yawDeg));
  if (!active) go->SetActive(false);
  return go;
}

GO part(eng::GameObject& parent, const std::string& name, eng::Mesh mesh, glm::vec4 colour,
        glm::vec3 pos, glm::vec3 size, glm::vec3 euler, eng::Material material) {
  GO go = parent.CreateChild(name);
  go->transform().setLocalPosition(pos);
  if (euler != glm::vec3(0.0f)) go->transform().setLocalEuler(euler);
  auto mr = go->AddComponent<eng::MeshRenderer>(mesh, colour, material);
  mr->size = size;
  return go;
}

void solidBox(eng::GameObject& go, glm::vec3 size, glm::vec3 centre) {
  auto box = go.AddComponent<eng::BoxCollider>();
  box->setSize(size);
  box->setCenter(centre);
}

// The centre is the middle of the box, so a volume standing on the ground is lifted by half its
// height: a gate 5 high centred at 2.5 spans 0 to 5.
void triggerBox(eng::GameObject& go, glm::vec3 size, glm::vec3 centre) {
  auto box = go.AddComponent<eng::BoxCollider>();
  box->setIsTrigger(true);
  box->setSize(size);
  box->setCenter(centre);
}

glm::quat yaw(float yawDeg) { return eng::eulerDegrees({0.0f, yawDeg, 0.0f}); }

}  // namespace scenes::gp
