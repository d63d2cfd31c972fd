#include "engine/render/Camera.h"

#include <algorithm>

namespace eng {

std::vector<Camera*>& Camera::live() {
  static std::vector<Camera*> cams;
  return cams;
}

void Camera::OnEnable() { live().push_back(this); }
void Camera::OnDisable() { std::erase(live(), this); }

Camera* Camera::main() {
  // Latest enabled wins among equal depths: the camera switched on last is the one shown.
  Camera* best = nullptr;
  for (auto* c : live())
    if (!best || c->depth >= best->depth) best = c;
  return best;
}

void Camera::reflect(Reflector& r) {
  Behaviour::reflect(r);
  r.field("fieldOfView", fieldOfView);
  r.field("farClipPlane", farClipPlane);
  r.field("nearClipPlane", nearClipPlane);
  r.field("depth", depth);
}

}  // namespace eng
