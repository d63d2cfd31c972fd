#include "engine/physics/World.h"

// Contacts: read from Bullet's manifolds after each step; a pair that starts touching is a
// collision enter, reported in creation order.

#include <algorithm>
#include <utility>

#include "engine/physics/WorldParts.h"

namespace eng::physics {

namespace {

// A manifold point this close counts as touching; contact is then kept while Bullet keeps
// the manifold, so a body resting with a little jitter does not enter again and again.
constexpr float kTouchDistance = 0.001f;

}  // namespace

void World::findContacts() {
  btDispatcher& dispatcher = impl_->dispatcher;
  std::vector<Contact>& now = contactScratch_[0];
  now.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    if (points == 0) continue;
    const int u0 = m->getBody0()->getUserIndex();
    const int u1 = m->getBody1()->getUserIndex();
    if (u0 < 0 || u1 < 0) continue;
    const auto s0 = static_cast<std::uint32_t>(u0);
    const auto s1 = static_cast<std::uint32_t>(u1);
    if (s0 >= bodies_.size() || s1 >= bodies_.size()) continue;
    const BodySlot& b0 = bodies_[s0];
    const BodySlot& b1 = bodies_[s1];
    if (!b0.used || !b1.used || b0.rb.get() != m->getBody0() || b1.rb.get() != m->getBody1()) {
      continue;  // not one of ours
    }
    int deepest = 0;
    for (int p = 1; p < points; ++p) {
      if (m->getContactPoint(p).getDistance() < m->getContactPoint(deepest).getDistance()) {
        deepest = p;
      }
    }
    const btManifoldPoint& pt = m->getContactPoint(deepest);
    const bool swap = b1.seq < b0.seq;  // A is the older body
    const BodySlot& a = swap ? b1 : b0;
    const BodySlot& b = swap ? b0 : b1;
    auto shapeFor = [&](const BodySlot& body, int child) {
      if (child < 0 || static_cast<size_t>(child) >= body.children.size()) {
        return body.children.empty() ? ShapeId{} : shapeIdOf(body.children.front());
      }
      return shapeIdOf(body.children[static_cast<size_t>(child)]);
    };
    Contact c;
    c.seqA = a.seq;
    c.seqB = b.seq;
    c.info.bodyA = bodyIdOf(swap ? s1 : s0);
    c.info.bodyB = bodyIdOf(swap ? s0 : s1);
    c.info.shapeA = shapeFor(a, swap ? pt.m_index1 : pt.m_index0);
    c.info.shapeB = shapeFor(b, swap ? pt.m_index0 : pt.m_index1);
    // Bullet's normal points from body 1 to body 0; ours from B to A.
    const btVector3 normal = swap ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB;
    c.info.normal = toGlm(normal);
    c.info.point = toGlm((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
    auto vel = [](const BodySlot& s) {
      return s.type == BodyType::Static ? glm::vec3(0.0f) : s.velocityBeforeStep;
    };
    c.info.relativeVelocity = vel(a) - vel(b);
    c.depth = pt.getDistance();
    c.touching = pt.getDistance() <= kTouchDistance;
    now.push_back(c);
  }
  // Compound against compound gives a manifold per pair of children: merge them per body pair.
  std::sort(now.begin(), now.end(), [](const Contact& x, const Contact& y) {
    if (x.key() != y.key()) return x.key() < y.key();
    return x.depth < y.depth;
  });
  std::vector<Contact>& merged = contactScratch_[1];
  merged.clear();
  for (Contact& c : now) {
    if (!merged.empty() && merged.back().key() == c.key()) {
      merged.back().touching = merged.back().touching || c.touching;
      continue;
    }
    merged.push_back(std::move(c));
  }

  auto less = [](const Contact& x, const Contact& y) { return x.key() < y.key(); };
  std::vector<Contact>& kept = now;  // read out into merged by now
  kept.clear();
  auto p = contacts_.begin();
  for (Contact& c : merged) {
    while (p != contacts_.end() && less(*p, c)) ++p;
    const bool known = p != contacts_.end() && !less(c, *p);
    if (!known && !c.touching) continue;
    if (!known) collisionEvents_.push_back(c.info);
    kept.push_back(std::move(c));
  }
  contacts_.swap(kept);
}

bool World::isTouching(BodyId a, BodyId b) const {
  return std::any_of(contacts_.begin(), contacts_.end(), [&](const Contact& c) {
    return (c.info.bodyA == a && c.info.bodyB == b) || (c.info.bodyA == b && c.info.bodyB == a);
  });
}

}  // namespace eng::physics
