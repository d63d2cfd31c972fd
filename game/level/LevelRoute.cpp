#include "game/level/LevelRoute.h"

#include <array>

#include "game/hud/RouteGuide.h"
#include "game/level/CheckPointAndArrowsControl.h"
#include "game/level/Milk_Level_Parking.h"
#include "game/state/Modes.h"
#include "vehicle/VehicleController.h"

namespace game {

namespace {

using guide::GO;
using guide::RouteView;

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

class LevelRoute final : public guide::RouteSource {
 public:
  void route(RouteView& v) const override {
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
    // On foot: the truck's door (Milk) or the animal spot (Animal), whichever the rules
    // show; the whole route comes after it.
    if (rules) {
      v.shown = firstShown(rules->driverEnterPoint);
      if (!v.shown) v.shown = firstShown(rules->AniParking1);
    }
    if (auto route = CheckPointAndArrowsControl::instance.lock(); v.shown && route) {
      appendFrom(v.ahead, route->chkPointsAndFP1, 0);
      if (milk) appendFrom(v.ahead, route->chkPointsAndFP2, 0);
    }
  }

  GO rulesWalker() const override {
    auto rules = Milk_Level_Parking::instance.lock();
    if (rules && rules->gameObject().activeInHierarchy() &&
        !rules->gameObject().GetComponent<veh::VehicleController>())
      return rules->gameObject().shared_from_this();
    return nullptr;
  }
};

}  // namespace

void offerRouteToHud() {
  static const LevelRoute route;
  guide::setRouteSource(&route);
}

}  // namespace game
