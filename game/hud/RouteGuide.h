#pragma once
// Where the player is sent now, read from the same objects the level's rules switch: the
// route holder's two marker lists and, before the route is shown, the truck's door or the
// animal spot. Nothing here activates or moves anything; the guide widgets only look.
//
// Those objects belong to the level's rules, the layer above the HUD: the rules hand the
// HUD a RouteSource when they start (game/level/LevelRoute.cpp). With none, there is no route.

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"

namespace game::guide {

using GO = std::shared_ptr<eng::GameObject>;

struct RouteView {
  GO shown;               // the marker the route shows now, or null (cut scenes, the finish)
  std::vector<GO> ahead;  // the route's markers still to come after it, in driving order
};

class RouteSource {
 public:
  virtual ~RouteSource() = default;
  // Fills an empty view; the caller keeps it from one frame to the next.
  virtual void route(RouteView& into) const = 0;
  // The rules' own object when it is the walker on foot (Animal levels), else null.
  virtual GO rulesWalker() const = 0;
};

// `source` must outlive every read; the level's one lives as long as the program.
void setRouteSource(const RouteSource* source);

RouteView currentRoute();
// The same into a view kept by the caller, whose list keeps its storage from one frame to the
// next; clear it after use, so it holds no marker alive.
void currentRoute(RouteView& into);

// Whom the route leads: the truck while its controls are on, otherwise the walker on foot.
GO guidedCarrier();

// Ground-plane bearing of `to` as seen from `from` facing `forward`, in degrees: 0 straight
// ahead, positive to the right, within (-180, 180].
float bearingDegrees(glm::vec3 from, glm::vec3 forward, glm::vec3 to);
float flatDistance(glm::vec3 a, glm::vec3 b);

}  // namespace game::guide
