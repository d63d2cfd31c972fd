#pragma once
// The rays under a truck's wheels. Bullet's own ray test against a box converges iteratively
// and misses the face by centimetres on the large boxes that make level ground (a few cm on
// a 600 m box), which makes a parked truck bounce on its springs. Here the broadphase only
// picks the candidates; boxes and spheres are then hit exactly, in closed form, and any
// other shape goes through Bullet's test. The chassis itself and bodies without collision
// response are looked past.
//
// A step casts one ray per wheel, all within a few metres of each other. gather() asks the
// broadphase once for everything near all of them; each ray then takes from that list the
// candidates whose broadphase box it crosses, which are those a broadphase ray query would
// have found, in the order it would have found them (see TreeRay), so the hits are the same.

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>
#include <vector>

class btCollisionObject;
class btDbvtBroadphase;
class btDynamicsWorld;

namespace veh {

class WheelRaycaster : public btVehicleRaycaster {
 public:
  WheelRaycaster(btDynamicsWorld& world, const btCollisionObject& chassis);

  // The candidates for rays that run inside [min, max], kept until release(). Nothing in
  // the broadphase may move in between (the vehicle's own update casts all its rays there).
  void gather(const btVector3& min, const btVector3& max);
  void release() { gathered_ = false; }

  // The nearest hit on [from, to]: the object hit (null for none), point, normal, fraction.
  // A ray outside the gathered box asks the broadphase itself.
  void* castRay(const btVector3& from, const btVector3& to,
                btVehicleRaycasterResult& result) override;

  struct Candidate {
    const btDbvtVolume* volume;  // the broadphase's own box of it
    const btCollisionObject* object;
  };

 private:
  btDynamicsWorld& world_;
  const btCollisionObject& chassis_;
  btDbvtBroadphase* broadphase_;  // null: not a tree broadphase, every ray asks for itself
  // Both kept to reuse their storage every step.
  std::vector<Candidate> gatheredList_;
  std::vector<const btCollisionObject*> found_;
  btVector3 min_{0, 0, 0};
  btVector3 max_{0, 0, 0};
  bool gathered_ = false;
};

}  // namespace veh
