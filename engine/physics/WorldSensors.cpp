#include "engine/physics/World.h"

// Trigger volumes: after each step every moving body's solid shapes query the volume tree
// with their bounds; where bounds meet, an exact convex test decides. Overlaps are kept in
// creation order, so exits, enters and stays come out the same on every run.

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <algorithm>
#include <utility>

#include "engine/physics/WorldParts.h"

namespace eng::physics {

namespace {

// Exact overlap of two convex shapes. GJK measures the distance between the shapes' cores;
// Bullet's margins (the whole radius of spheres and capsules) are added back by hand.
bool convexOverlap(const btConvexShape& a, const btTransform& ta, const btConvexShape& b,
                   const btTransform& tb) {
  btGjkEpaSolver2::sResults r;
  const btVector3 guess = tb.getOrigin() - ta.getOrigin();
  if (!btGjkEpaSolver2::Distance(&a, ta, &b, tb, guess, r)) return true;  // cores intersect
  return r.distance < a.getMargin() + b.getMargin();
}

}  // namespace

void World::syncTrigger(ShapeSlot& s, const BodySlot& b) {
  s.world = b.rb->getWorldTransform() * toBt(s.def.local);
  btVector3 mn, mx;
  s.bt->getAabb(s.world, mn, mx);
  s.box = {toGlm(mn), toGlm(mx)};
  tree_.moveProxy(s.proxy, s.box);
}

void World::syncBodyTriggers(const BodySlot& b) {
  for (std::uint32_t slot : b.shapes) {
    ShapeSlot& s = shapes_[slot];
    if (s.proxy != AabbTree::kNull) syncTrigger(s, b);
  }
}

// A trigger sits in the tree exactly while it and its body are enabled.
void World::updateTriggerMembership(std::uint32_t slot) {
  ShapeSlot& s = shapes_[slot];
  if (!s.def.isTrigger) return;
  const BodySlot& b = bodies_[s.body];
  const bool wanted = s.def.enabled && b.enabled;
  if (wanted && s.proxy == AabbTree::kNull) {
    s.world = b.rb->getWorldTransform() * toBt(s.def.local);
    btVector3 mn, mx;
    s.bt->getAabb(s.world, mn, mx);
    s.box = {toGlm(mn), toGlm(mx)};
    s.proxy = tree_.createProxy(s.box, slot);
  } else if (!wanted && s.proxy != AabbTree::kNull) {
    tree_.destroyProxy(s.proxy);
    s.proxy = AabbTree::kNull;
  }
}

void World::dropOverlapsOfShape(std::uint32_t slot) {
  const ShapeId id = shapeIdOf(slot);
  std::erase_if(overlaps_,
                [&](const Overlap& o) { return o.ids.trigger == id || o.ids.carrierShape == id; });
  // A solid shape going away ends no contact by itself: the body's other shapes may still
  // touch, and the next step tells.
}

void World::dropOverlapsOfBody(std::uint32_t slot) {
  const BodyId id = bodyIdOf(slot);
  std::erase_if(overlaps_,
                [&](const Overlap& o) { return o.ids.carrier == id || o.ids.triggerBody == id; });
  std::erase_if(contacts_,
                [&](const Contact& c) { return c.info.bodyA == id || c.info.bodyB == id; });
}

void World::findOverlaps() {
  // Overlaps are found per volume and carrier shape, and reported per volume and carrier:
  // a truck of several boxes enters a bay once, and leaves it when its last box is out.
  std::vector<Overlap> now;
  for (std::uint32_t carrierSlot : impl_->movers) {
    const BodySlot& b = bodies_[carrierSlot];
    if (!b.enabled) continue;
    const btTransform& bodyT = b.rb->getWorldTransform();
    for (std::uint32_t solidSlot : b.children) {
      const ShapeSlot& solid = shapes_[solidSlot];
      const btTransform solidT = bodyT * toBt(solid.def.local);
      btVector3 mn, mx;
      solid.bt->getAabb(solidT, mn, mx);
      const Aabb solidBox{toGlm(mn), toGlm(mx)};
      tree_.query(solidBox, [&](int proxy) {
        const std::uint32_t trigSlot = tree_.userData(proxy);
        const ShapeSlot& trig = shapes_[trigSlot];
        if (trig.body == carrierSlot) return;  // a body's own volumes do not see it
        if (!trig.box.overlaps(solidBox)) return;
        if (!convexOverlap(*trig.bt, trig.world, *solid.bt, solidT)) return;
        Overlap o;
        o.triggerSeq = trig.seq;
        o.carrierSeq = b.seq;
        o.shapeSeq = solid.seq;
        o.ids.trigger = shapeIdOf(trigSlot);
        o.ids.triggerBody = bodyIdOf(trig.body);
        o.ids.carrier = bodyIdOf(carrierSlot);
        o.ids.carrierShape = shapeIdOf(solidSlot);
        now.push_back(o);
      });
    }
  }
  std::sort(now.begin(), now.end(),
            [](const Overlap& a, const Overlap& b) { return a.shapeKey() < b.shapeKey(); });

  // The first entry of each (volume, carrier) run speaks for the pair: its oldest shape.
  auto pairs = [](const std::vector<Overlap>& v) {
    std::vector<const Overlap*> out;
    for (const Overlap& o : v) {
      if (out.empty() || out.back()->key() != o.key()) out.push_back(&o);
    }
    return out;
  };
  const std::vector<const Overlap*> before = pairs(overlaps_);
  const std::vector<const Overlap*> after = pairs(now);
  auto emit = [&](const Overlap& o, TriggerPhase phase) {
    TriggerEvent e = o.ids;
    e.phase = phase;
    triggerEvents_.push_back(e);
  };
  auto less = [](const Overlap* a, const Overlap* b) { return a->key() < b->key(); };
  // Exits: pairs that no longer hold. A pair dropped silently (disabled, destroyed) is
  // already gone from the list and so sends nothing.
  for (auto n = after.begin(); const Overlap* o : before) {
    while (n != after.end() && less(*n, o)) ++n;
    if (n == after.end() || less(o, *n)) emit(*o, TriggerPhase::Exit);
  }
  for (auto p = before.begin(); const Overlap* o : after) {
    while (p != before.end() && less(*p, o)) ++p;
    if (p == before.end() || less(o, *p)) emit(*o, TriggerPhase::Enter);
  }
  for (const Overlap* o : after) emit(*o, TriggerPhase::Stay);
  overlaps_ = std::move(now);
}

bool World::isOverlapping(ShapeId trigger, BodyId carrier) const {
  return std::any_of(overlaps_.begin(), overlaps_.end(), [&](const Overlap& o) {
    return o.ids.trigger == trigger && o.ids.carrier == carrier;
  });
}

}  // namespace eng::physics
