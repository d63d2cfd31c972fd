/*
 * Lets reflection read the hold state and work the button; release also drops a finger's hold.
 */
#include "vehicle/HoldButton.h"

namespace veh {

void HoldButton::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("slideOffReleases", slideOffReleases);
  r.prop("held", [this] { return eng::Value(held()); });
  r.op("press", [this] { press(); });
  r.op("release", [this] { release(); });
}

}  // namespace veh
