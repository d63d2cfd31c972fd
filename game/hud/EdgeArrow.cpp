#include "game/hud/EdgeArrow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/hud/RouteGuide.h"

namespace game {

namespace {

constexpr size_t kArrowShapes = 3;  // the disc, the head and the shaft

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
  guide::currentRoute(route_);
  const guide::GO shown = std::move(route_.shown);
  route_.ahead.clear();
  const guide::GO who = guide::guidedCarrier();
  eng::Camera* cam = eng::Camera::main();
  auto c = canvas.lock();
  if (!shown || !who || !cam || !cam->hasGameObject() || !c) return hide();

  const glm::vec2 size = c->size();
  const glm::vec3 target = shown->transform().position() + glm::vec3(0, kMarkerHeight, 0);
  if (inView(*cam, target, size.x / std::max(size.y, 1.0f))) return hide();

  const glm::vec3 from = who->transform().position();
  point(guide::bearingDegrees(from, cam->transform().forward(), target),
        guide::flatDistance(from, target));
}

eng::UIRectArea EdgeArrow::frame() const {
  eng::UIRectArea r;
  if (auto rt = gameObject().GetComponent<eng::RectTransform>())
    r = rt->rect();
  else if (auto c = canvas.lock())
    r = {{0.0f, 0.0f}, c->size()};
  r.min += glm::vec2(inset.x, inset.y);
  r.max = glm::max(r.max - glm::vec2(inset.z, inset.w), r.min + glm::vec2(2.0f));
  return r;
}

// The pointer first shows mid-drive; its storage is made here so that showing it then
// costs no allocation.
void EdgeArrow::Start() {
  if (auto a = arrow.lock()) a->reserve(kArrowShapes, 4);
}

void EdgeArrow::point(float bearingDeg, float metres) {
  bearing_ = bearingDeg;
  distance_ = metres;
  guiding_ = true;
  auto p = pointer.lock();
  if (!p) {
    if (!reported_) eng::Log::error("EdgeArrow on '" + gameObject().path() + "' has no pointer");
    reported_ = true;
    return;
  }
  if (!p->activeSelf()) p->SetActive(true);

  // Along the bearing from the frame's middle out to its ellipse: ahead is up.
  const float rad = glm::radians(bearing_);
  const float s = std::sin(rad), co = std::cos(rad);
  const glm::vec2 dir{s, -co};
  const eng::UIRectArea f = frame();
  const glm::vec2 mid = f.center(), half = glm::max(f.size() * 0.5f, glm::vec2(1.0f));
  const float reach = 1.0f / glm::length(dir / half);
  if (auto rt = p->GetComponent<eng::RectTransform>()) {
    // From the corner of the pointer's parent, which need not be the canvas.
    auto parentRt = p->parent() ? p->parent()->GetComponent<eng::RectTransform>() : nullptr;
    const glm::vec2 origin = parentRt ? parentRt->rect().min : glm::vec2(0.0f);
    rt->setAnchors({0, 0}, {0, 0});
    rt->anchoredPosition = mid + dir * reach - origin;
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
