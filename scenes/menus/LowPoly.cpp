/*
 * Creates one child, places and turns it in the parent's space and puts the size on the renderer,
 * not the transform, so objects hung under it are not stretched.
 */
#include "scenes/menus/LowPoly.h"

namespace scenes::lowpoly {

std::shared_ptr<eng::GameObject> part(eng::GameObject& parent, const std::string& name,
                                      eng::Mesh mesh, glm::vec4 colour, glm::vec3 pos,
                                      glm::vec3 size, glm::vec3 euler) {
  auto go = parent.CreateChild(name);
  go->transform().setLocalPosition(pos);
  go->transform().setLocalEuler(euler);
  auto mr = go->AddComponent<eng::MeshRenderer>(mesh, colour);
  mr->size = size;
  return go;
}

}  // namespace scenes::lowpoly
