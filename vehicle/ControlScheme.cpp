/*
 * Looks the steering setting up among the runtime's services on every call.
 */
#include "vehicle/ControlScheme.h"

#include <memory>

#include "engine/core/Runtime.h"

namespace veh {

ControlScheme& ControlScheme::current() {
  if (eng::Runtime::exists()) {
    eng::Runtime& rt = eng::Runtime::current();
    if (ControlScheme* s = rt.findService<ControlScheme>()) return *s;
    auto made = std::make_shared<ControlScheme>();
    rt.setService(made);
    return *made;
  }
  // Switches set on this copy are not carried into a runtime made later.
  static ControlScheme outside;
  return outside;
}

}  // namespace veh
