#include "game/hud/EdgeArrow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/render/Camera.h"
#include "game/hud/RouteGuide.h"

namespace game {

namespace {

constexpr float kMarkerHeight = 1.5f;  // aim at the marker's middle, not its foot

// Whether a world point lies inside the camera's view for a canvas of this aspect.
bool inView(const eng::Camera& cam, glm::vec3 point, float aspect) {
  const auto& t = cam.transform();
  const glm::vec3 p = glm::inverse(t.rotation()) * (point - t.position());
  if (p.z <= cam.nearClipPlane) return false;
  const float tanY = std::tan(glm::radians(cam.fieldOfView) * 0.5f);
  return std::abs(p.y) <= p.z * tanY && std::abs(p.x) <= p.z * tanY * aspect;
}

glm::vec2 turned(glm::vec2 p, float s, float c) { return {p.x * c - p.y * s, p.x * s + p.y * c}; }

}  // namespace

void EdgeArrow::hide() {
  guiding_ = false;
  if (auto p = pointer.lock(); p && p->activeSelf()) p->SetActive(false);
}

void EdgeArrow::LateUpdate() {
  const guide::RouteView route = guide::currentRoute();
  const guide::GO who = guide::guidedCarrier();
  eng::Camera* cam = eng::Camera::main();
  auto c = canvas.lock();
  if (!route.shown || !who || !cam || !cam->hasGameObject() || !c) return hide();

  const glm::vec2 size = c->size();
  const glm::vec3 target = route.shown->transform().position() + glm::vec3(0, kMarkerHeight, 0);
  if (inView(*cam, target, size.x / std::max(size.y, 1.0f))) return hide();

  const glm::vec3 from = who->transform().position();
  bearing_ = guide::bearingDegrees(from, cam->transform().forward(), target);
  distance_ = guide::flatDistance(from, target);
  guiding_ = true;
  auto p = pointer.lock();
  if (!p) return;
  if (!p->activeSelf()) p->SetActive(true);

  // Along the bearing from the frame's middle out to its ellipse: ahead is up.
  const float rad = glm::radians(bearing_);
  const float s = std::sin(rad), co = std::cos(rad);
  const glm::vec2 dir{s, -co};
  const glm::vec2 lo{inset.x, inset.y}, hi{size.x - inset.z, size.y - inset.w};
  const glm::vec2 mid = (lo + hi) * 0.5f, half = glm::max((hi - lo) * 0.5f, glm::vec2(1.0f));
  const float reach = 1.0f / glm::length(dir / half);
  if (auto rt = p->GetComponent<eng::RectTransform>()) {
    rt->setAnchors({0, 0}, {0, 0});
    rt->anchoredPosition = mid + dir * reach;
  }
  if (auto a = arrow.lock()) {
    a->clear();
    a->circle({0, 0}, 62.0f, {0.08f, 0.10f, 0.16f, 0.6f});
    const glm::vec4 yellow{1.0f, 0.84f, 0.16f, 1.0f};
    a->polygon({turned({0, -52}, s, co), turned({40, -6}, s, co), turned({-40, -6}, s, co)},
               yellow);
    a->polygon({turned({-15, -8}, s, co), turned({15, -8}, s, co), turned({15, 40}, s, co),
                turned({-15, 40}, s, co)},
               yellow);
  }
  if (auto t = distanceText.lock())
    t->text = std::to_string(static_cast<long>(std::lround(distance_))) + " m";
}

}  // namespace game
