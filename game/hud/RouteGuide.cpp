#include "game/hud/RouteGuide.h"

#include <array>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "game/hud/UIControler.h"
#include "game/level/CheckPointAndArrowsControl.h"
#include "game/level/Milk_Level_Parking.h"
#include "game/state/Modes.h"
#include "vehicle/VehicleController.h"

namespace game::guide {

namespace {

bool isActive(const eng::Ref<eng::GameObject>& r) {
  auto go = r.lock();
  return go && go->activeInHierarchy();
}

GO firstShown(const std::vector<eng::Ref<eng::GameObject>>& list) {
  for (const auto& r : list)
    if (isActive(r)) return r.lock();
  return nullptr;
}

void appendFrom(std::vector<GO>& out, const std::vector<eng::Ref<eng::GameObject>>& list,
                size_t from) {
  for (size_t n = from; n < list.size(); ++n)
    if (auto go = list[n].lock()) out.push_back(go);
}

}  // namespace

RouteView currentRoute() {
  RouteView v;
  currentRoute(v);
  return v;
}

void currentRoute(RouteView& v) {
  v.shown.reset();
  v.ahead.clear();
  const auto rules = Milk_Level_Parking::instance.lock();
  // Animal levels drive their first list only.
  const bool milk = rules && rules->mode == kMilkMode;
  if (auto route = CheckPointAndArrowsControl::instance.lock();
      route && route->gameObject().activeInHierarchy()) {
    // The first list's shown marker, else the second's. A marker is hidden once it is
    // passed, so whatever is active is still to be reached.
    const std::array<const std::vector<eng::Ref<eng::GameObject>>*, 2> lists{
        &route->chkPointsAndFP1, &route->chkPointsAndFP2};
    for (int l = 0; l < 2 && !v.shown; ++l) {
      const auto& list = *lists[l];
      for (size_t n = 0; n < list.size(); ++n) {
        if (!isActive(list[n])) continue;
        v.shown = list[n].lock();
        appendFrom(v.ahead, list, n + 1);
        // In Milk mode the second route is all still to come before the first bay.
        if (l == 0 && milk) appendFrom(v.ahead, route->chkPointsAndFP2, 0);
        break;
      }
    }
    if (v.shown) return;
  }
  // On foot: the truck's door (Milk) or the animal spot (Animal), whichever the rules show;
  // the whole route comes after it.
  if (rules) {
    v.shown = firstShown(rules->driverEnterPoint);
    if (!v.shown) v.shown = firstShown(rules->AniParking1);
  }
  if (auto route = CheckPointAndArrowsControl::instance.lock(); v.shown && route) {
    appendFrom(v.ahead, route->chkPointsAndFP1, 0);
    if (milk) appendFrom(v.ahead, route->chkPointsAndFP2, 0);
  }
}

GO guidedCarrier() {
  auto hud = UIControler::instance.lock();
  auto truck = veh::VehicleController::current();
  GO truckObject = truck && truck->gameObject().activeInHierarchy()
                       ? truck->gameObject().shared_from_this()
                       : nullptr;
  if (truckObject && hud && isActive(hud->vehicleControls)) return truckObject;
  // The Animal walker holds the rules' instance; the Milk walker is the HUD's character.
  if (auto rules = Milk_Level_Parking::instance.lock();
      rules && rules->gameObject().activeInHierarchy() &&
      !rules->gameObject().GetComponent<veh::VehicleController>())
    return rules->gameObject().shared_from_this();
  if (hud && isActive(hud->chracter)) return hud->chracter.lock();
  return truckObject;
}

float bearingDegrees(glm::vec3 from, glm::vec3 forward, glm::vec3 to) {
  const glm::vec2 d{to.x - from.x, to.z - from.z};
  glm::vec2 f{forward.x, forward.z};
  if (glm::length(f) < 1e-6f) f = {0.0f, 1.0f};
  f = glm::normalize(f);
  const glm::vec2 right{f.y, -f.x};  // +X when facing +Z
  return glm::degrees(std::atan2(glm::dot(d, right), glm::dot(d, f)));
}

float flatDistance(glm::vec3 a, glm::vec3 b) {
  return glm::length(glm::vec2{a.x - b.x, a.z - b.z});
}

}  // namespace game::guide
