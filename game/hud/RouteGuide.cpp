/*
 * Answers where the route leads, whom it guides and how the two lie to each other on the ground.
 * The registered source supplies the markers, while the carrier is worked out from the HUD, the
 * current truck and that source.
 */
#include "game/hud/RouteGuide.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "game/hud/UIControler.h"
#include "vehicle/VehicleController.h"

namespace game::guide {

namespace {

const RouteSource* source = nullptr;

bool isActive(const eng::Ref<eng::GameObject>& r) {
  auto go = r.lock();
  return go && go->activeInHierarchy();
}

}  // namespace

void setRouteSource(const RouteSource* s) { source = s; }

RouteView currentRoute() {
  RouteView v;
  currentRoute(v);
  return v;
}

void currentRoute(RouteView& v) {
  v.shown.reset();
  v.ahead.clear();
  if (source) source->route(v);
}

GO guidedCarrier() {
  auto hud = UIControler::instance.lock();
  auto truck = veh::VehicleController::current();
  GO truckObject = truck && truck->gameObject().activeInHierarchy()
                       ? truck->gameObject().shared_from_this()
                       : nullptr;
  // An active truck is not enough here, since it may stand in the scene while the player walks;
  // without a walker it is still the fallback below.
  if (truckObject && hud && isActive(hud->vehicleControls)) return truckObject;
  // The Animal walker holds the rules' instance; the Milk walker is the HUD's character.
  if (GO walker = source ? source->rulesWalker() : nullptr) return walker;
  if (hud && isActive(hud->chracter)) return hud->chracter.lock();
  return truckObject;
}

float bearingDegrees(glm::vec3 from, glm::vec3 forward, glm::vec3 to) {
  const glm::vec2 d{to.x - from.x, to.z - from.z};
  glm::vec2 f{forward.x, forward.z};
  // Looking straight up or down leaves no ground heading, and normalizing zero would give NaN.
  if (glm::length(f) < 1e-6f) f = {0.0f, 1.0f};
  f = glm::normalize(f);
  const glm::vec2 right{f.y, -f.x};  // +X when facing +Z
  // Facing +Z, a target 10 right and 10 ahead gives atan2(10, 10), 45 degrees.
  return glm::degrees(std::atan2(glm::dot(d, right), glm::dot(d, f)));
}

float flatDistance(glm::vec3 a, glm::vec3 b) {
  return glm::length(glm::vec2{a.x - b.x, a.z - b.z});
}

}  // namespace game::guide
