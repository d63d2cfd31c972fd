#include "engine/physics/World.h"

// Queries: the nearest solid shape along a segment.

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
    child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
  }
  const btCollisionObject* ignore;
  int child = -1;
};

}  // namespace

std::optional<RayHit> World::rayCast(glm::vec3 from, glm::vec3 to, BodyId ignore) const {
  const BodySlot* skip = body(ignore);
  ClosestExcept cb(toBt(from), toBt(to), skip ? skip->rb.get() : nullptr);
  impl_->dynamics.rayTest(toBt(from), toBt(to), cb);
  if (!cb.hasHit()) return std::nullopt;
  const int u = cb.m_collisionObject->getUserIndex();
  if (u < 0 || static_cast<size_t>(u) >= bodies_.size()) return std::nullopt;
  const auto slot = static_cast<std::uint32_t>(u);
  const BodySlot& b = bodies_[slot];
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
  hit.fraction = cb.m_closestHitFraction;
  return hit;
}

}  // namespace eng::physics
