/*
 * Finds the nearest thing a wheel's ray meets, for Bullet's vehicle model. gather collects the
 * objects near a given box from the broadphase tree, and castRay tests only those when the ray
 * lies in that box; otherwise it queries the world. Both paths narrow down through testObject and
 * testShape, which keep the closest hit so far. The gathered list points into the tree and at the
 * objects, so gather must run again after objects are added, moved or removed.
 */
#include "vehicle/WheelRaycaster.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <vector>

#include "engine/physics/TreeRay.h"

namespace veh {

namespace {

// Starting at 2 lets the first real hit, at most 1, replace it.
struct Hit {
  btScalar fraction = 2;  // along the ray; beyond 1 means none
  btVector3 normal{0, 1, 0};
  const btCollisionObject* object = nullptr;
};

// Ray from o along d (t in [0, 1]) against a box of half extents h centred at the origin.
// A ray that starts inside hits nothing, as in Bullet.
bool rayBox(const btVector3& o, const btVector3& d, const btVector3& h, btScalar& t, btVector3& n) {
  // Narrows the stretch of ray that lies between all three pairs of faces; it misses once enter
  // passes exit. With h.y = 1, o.y = 3 and d.y = -4 the y faces give 0.5 and 1, so the ray enters
  // at 0.5 through the top, normal +Y.
  btScalar enter = 0;
  btScalar exit = 1;
  int axis = -1;
  btScalar sign = 0;
  for (int i = 0; i < 3; ++i) {
    // Parallel to this pair of faces: dividing would blow up, so the ray either misses or is not
    // limited by this axis.
    if (std::abs(d[i]) < btScalar(1e-12)) {
      if (o[i] < -h[i] || o[i] > h[i]) return false;
      continue;
    }
    btScalar t0 = (-h[i] - o[i]) / d[i];
    btScalar t1 = (h[i] - o[i]) / d[i];
    btScalar s = -1;  // the face entered first is the low one when moving up the axis
    if (t0 > t1) {
      std::swap(t0, t1);
      s = 1;
    }
    // Strictly greater than the initial 0, so a ray starting inside never sets the axis.
    if (t0 > enter) {
      enter = t0;
      axis = i;
      sign = s;
    }
    if (t1 < exit) exit = t1;
    if (enter > exit) return false;
  }
  if (axis < 0) return false;  // started inside (or on) the box
  t = enter;
  n = btVector3(0, 0, 0);
  n[axis] = sign;
  return true;
}

bool raySphere(const btVector3& o, const btVector3& d, btScalar r, btScalar& t, btVector3& n) {
  // Solves a t² + 2b t + c = 0 for the smaller root, the near side. For r = 1, o = (0, 3, 0), d =
  // (0, -4, 0): a = 16, b = -12, c = 8, so t = (12 - 4) / 16 = 0.5.
  const btScalar a = d.dot(d);
  const btScalar b = o.dot(d);
  const btScalar c = o.dot(o) - r * r;
  if (c <= 0 || a <= 0) return false;  // inside
  const btScalar disc = b * b - a * c;
  if (disc < 0) return false;
  t = (-b - std::sqrt(disc)) / a;
  if (t < 0 || t > 1) return false;
  n = (o + d * t).normalized();
  return true;
}

// One convex child at its world transform: exact for boxes and spheres, Bullet otherwise.
void testShape(const btCollisionObject& obj, const btCollisionShape& shape,
               const btTransform& world, const btVector3& from, const btVector3& to, Hit& best) {
  btScalar t = 0;
  btVector3 n;
  bool hit = false;
  // The ray is moved into the shape's frame. Rotation and translation keep proportions, so t means
  // the same fraction in both frames.
  const btTransform inv = world.inverse();
  const btVector3 o = inv * from;
  const btVector3 d = inv.getBasis() * (to - from);
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      hit = rayBox(o, d, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), t, n);
      break;
    case SPHERE_SHAPE_PROXYTYPE:
      hit = raySphere(o, d, static_cast<const btSphereShape&>(shape).getRadius(), t, n);
      break;
    default: {
      btCollisionWorld::ClosestRayResultCallback cb(from, to);
      btTransform a = btTransform::getIdentity();
      btTransform b = btTransform::getIdentity();
      a.setOrigin(from);
      b.setOrigin(to);
      btCollisionWorld::rayTestSingle(a, b, const_cast<btCollisionObject*>(&obj), &shape, world,
                                      cb);
      // Bullet reports this normal in world space already, so this branch returns before the
      // rotation below.
      if (cb.hasHit() && cb.m_closestHitFraction < best.fraction) {
        best = {cb.m_closestHitFraction, cb.m_hitNormalWorld.normalized(), &obj};
      }
      return;
    }
  }
  if (hit && t < best.fraction) best = {t, world.getBasis() * n, &obj};
}

void testObject(const btCollisionObject& obj, const btVector3& from, const btVector3& to,
                Hit& best) {
  const btCollisionShape* shape = obj.getCollisionShape();
  if (!shape) return;
  if (shape->isCompound()) {
    const auto& compound = static_cast<const btCompoundShape&>(*shape);
    // Children go straight to testShape, so a compound nested in a compound is left to Bullet's
    // own ray test.
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
      testShape(obj, *compound.getChildShape(i),
                obj.getWorldTransform() * compound.getChildTransform(i), from, to, best);
    }
    return;
  }
  testShape(obj, *shape, obj.getWorldTransform(), from, to, best);
}

// Which broadphase objects a wheel ray may hit, and (as a ray callback) the list of those a
// broadphase ray query met, with Bullet's narrow phase doing nothing.
struct Candidates : btCollisionWorld::RayResultCallback {
  // found may be null when only accepts is used, as in gather; needsCollision writes through it.
  Candidates(const btCollisionObject& skip, std::vector<const btCollisionObject*>* found)
      : skip(skip), found(found) {}
  bool accepts(btBroadphaseProxy* proxy) const {
    const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // Skips the truck's own chassis and objects without contact response, such as sensors, then
    // applies Bullet's group and mask filter.
    return obj != &skip && obj->hasContactResponse() && RayResultCallback::needsCollision(proxy);
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (accepts(proxy))
      found->push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    // Refusing every proxy keeps Bullet from testing shapes itself; castRay does that afterwards
    // from the list.
    return false;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult&, bool) override { return 1; }
  const btCollisionObject& skip;
  std::vector<const btCollisionObject*>* found;
};

bool inside(const btVector3& p, const btVector3& min, const btVector3& max) {
  return p.x() >= min.x() && p.y() >= min.y() && p.z() >= min.z() && p.x() <= max.x() &&
         p.y() <= max.y() && p.z() <= max.z();
}

}  // namespace

WheelRaycaster::WheelRaycaster(btDynamicsWorld& world, const btCollisionObject& chassis)
    : world_(world),
      chassis_(chassis),
      broadphase_(dynamic_cast<btDbvtBroadphase*>(world.getBroadphase())) {
  gatheredList_.reserve(32);
  found_.reserve(32);
}

void WheelRaycaster::gather(const btVector3& min, const btVector3& max) {
  gatheredList_.clear();
  // With another kind of broadphase there is no tree to walk, and castRay uses the world query.
  gathered_ = broadphase_ != nullptr;
  if (!gathered_) return;
  min_ = min;
  max_ = max;
  const Candidates filter(chassis_, nullptr);
  eng::physics::TreeRay::forEachLeaf(*broadphase_, min, max, [&](const btDbvtNode& leaf) {
    auto* proxy = static_cast<btBroadphaseProxy*>(leaf.data);
    if (filter.accepts(proxy)) {
      gatheredList_.push_back(
          {&leaf.volume, static_cast<const btCollisionObject*>(proxy->m_clientObject)});
    }
  });
}

void* WheelRaycaster::castRay(const btVector3& from, const btVector3& to,
                              btVehicleRaycasterResult& result) {
  Hit best;
  // A box is convex, so both ends inside means the whole ray is; a ray reaching outside could meet
  // objects that were not gathered.
  if (gathered_ && inside(from, min_, max_) && inside(to, min_, max_)) {
    const eng::physics::TreeRay ray(from, to);
    for (const Candidate& c : gatheredList_)
      if (ray.crosses(*c.volume)) testObject(*c.object, from, to, best);
  } else {
    found_.clear();
    Candidates candidates(chassis_, &found_);
    world_.rayTest(from, to, candidates);
    for (const btCollisionObject* obj : found_) testObject(*obj, from, to, best);
  }
  // Null means no ground; result is then left untouched.
  if (!best.object || best.fraction > 1) return nullptr;
  result.m_distFraction = best.fraction;
  result.m_hitPointInWorld = from.lerp(to, best.fraction);
  result.m_hitNormalInWorld = best.normal;
  return const_cast<btCollisionObject*>(best.object);
}

}  // namespace veh
