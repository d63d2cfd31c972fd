/*
 * Finds the nearest solid shape that a segment meets and reports it with our own body and shape
 * ids. TreeRay offers the broadphase leaves the segment crosses, the callback drops unwanted
 * objects and keeps the closest hit so far, and the body's user index and child list then turn
 * Bullet's answer back into slots.
 */
#include "engine/physics/World.h"

// Queries: the nearest solid shape along a segment.

#include "engine/physics/TreeRay.h"
#include "engine/physics/WorldParts.h"

namespace eng::physics {

namespace {

struct ClosestExcept : btCollisionWorld::ClosestRayResultCallback {
  ClosestExcept(const btVector3& from, const btVector3& to, const btCollisionObject* ignore)
      : ClosestRayResultCallback(from, to), ignore(ignore) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (ignore && proxy->m_clientObject == ignore) return false;
    return ClosestRayResultCallback::needsCollision(proxy);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    // For a compound, Bullet puts the child index in m_triangleIndex. It reports a hit only when
    // that is nearer than the last, so overwriting child each time leaves the one that belongs to
    // the closest hit.
    child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
  }
  const btCollisionObject* ignore;
  int child = -1;
};

}  // namespace

std::optional<RayHit> World::rayCast(glm::vec3 from, glm::vec3 to, BodyId ignore) const {
  const BodySlot* skip = body(ignore);
  const btVector3 start = toBt(from);
  const btVector3 end = toBt(to);
  ClosestExcept cb(start, end, skip ? skip->rb.get() : nullptr);
  // Bullet's own ray test of the world, with the broadphase walked by TreeRay.
  btTransform fromTrans = btTransform::getIdentity();
  btTransform toTrans = btTransform::getIdentity();
  fromTrans.setOrigin(start);
  toTrans.setOrigin(end);
  TreeRay(start, end).forEachCrossed(impl_->broadphase, end, [&](const btDbvtNode& leaf) {
    if (cb.m_closestHitFraction == btScalar(0)) return;  // started inside: nothing nearer
    auto* object =
        static_cast<btCollisionObject*>(static_cast<btBroadphaseProxy*>(leaf.data)->m_clientObject);
    // rayTestSingle does not filter, so the ignored body must be turned away here.
    if (!cb.needsCollision(object->getBroadphaseHandle())) return;
    btCollisionWorld::rayTestSingle(fromTrans, toTrans, object, object->getCollisionShape(),
                                    object->getWorldTransform(), cb);
  });
  if (!cb.hasHit()) return std::nullopt;
  const int u = cb.m_collisionObject->getUserIndex();
  if (u < 0 || static_cast<size_t>(u) >= bodies_.size()) return std::nullopt;
  const auto slot = static_cast<std::uint32_t>(u);
  const BodySlot& b = bodies_[slot];
  // The index alone does not prove the object is ours: the slot must also own this very rigid
  // body.
  if (!b.used || b.rb.get() != cb.m_collisionObject) return std::nullopt;
  RayHit hit;
  hit.body = bodyIdOf(slot);
  if (cb.child >= 0 && static_cast<size_t>(cb.child) < b.children.size()) {
    hit.shape = shapeIdOf(b.children[static_cast<size_t>(cb.child)]);
  } else if (!b.children.empty()) {
    hit.shape = shapeIdOf(b.children.front());
  }
  hit.point = toGlm(cb.m_hitPointWorld);
  hit.normal = toGlm(cb.m_hitNormalWorld);
  // Runs from 0 at from to 1 at to: between x = 0 and x = 10, a hit at x = 4 gives 0.4.
  hit.fraction = cb.m_closestHitFraction;
  return hit;
}

}  // namespace eng::physics
