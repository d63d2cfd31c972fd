/*
 * Late each frame, finds the followed truck among the fits and writes that entry's figures to the
 * camera; a truck without an entry leaves the camera as it was.
 */
#include "scenes/gp/behaviours/ChaseCameraFit.h"

#include "vehicle/VehicleCamera.h"

namespace scenes::gp {

void ChaseCameraFit::LateUpdate() {
  auto cam = gameObject().GetComponent<veh::VehicleCamera>();
  if (!cam || !cam->target()) return;
  for (const auto& f : fits) {
    if (f.truck.get() != cam->target()) continue;
    const bool towing = f.tanker && f.tanker->activeSelf();
    cam->distance = f.distance + (towing ? towingDistance : 0.0f);
    cam->height = f.height + (towing ? towingHeight : 0.0f);
    cam->cabEye = f.cabEye;
    return;
  }
}

}  // namespace scenes::gp
