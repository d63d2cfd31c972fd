#pragma once
// Where the player is sent now, read from the same objects the level's rules switch: the
// route holder's two marker lists and, before the route is shown, the truck's door or the
// animal spot. Nothing here activates or moves anything; the guide widgets only look.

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
