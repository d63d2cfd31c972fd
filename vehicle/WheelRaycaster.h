#pragma once
// The rays under a truck's wheels. Bullet's own ray test against a box converges iteratively
// and misses the face by centimetres on the large boxes that make level ground (a few cm on
// a 600 m box), which makes a parked truck bounce on its springs. Here the broadphase only
// picks the candidates; boxes and spheres are then hit exactly, in closed form, and any
// other shape goes through Bullet's test. The chassis itself and bodies without collision
// response are looked past.

#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>
#include <vector>

class btCollisionObject;
class btDynamicsWorld;

namespace veh {

class WheelRaycaster : public btVehicleRaycaster {
 public:
  WheelRaycaster(btDynamicsWorld& world, const btCollisionObject& chassis)
      : world_(world), chassis_(chassis) {}

  // The nearest hit on [from, to]: the object hit (null for none), point, normal, fraction.
  void* castRay(const btVector3& from, const btVector3& to,
                btVehicleRaycasterResult& result) override;

 private:
  btDynamicsWorld& world_;
  const btCollisionObject& chassis_;
  std::vector<const btCollisionObject*> found_;  // kept to reuse its storage every ray
};

}  // namespace veh
