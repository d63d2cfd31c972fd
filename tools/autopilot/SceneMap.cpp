#include "tools/autopilot/SceneMap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Transform.h"
#include "engine/core/TransformWatch.h"
#include "engine/physics/Collider.h"
#include "game/state/SceneVocabulary.h"

namespace autopilot {

namespace {

// A solid seen from above: its footprint, and what the map needs of its height.
struct Box {
  glm::vec3 centre{0.0f};
  glm::vec3 axis[3];
  glm::vec3 half{0.0f};
};

struct Slab {
  Box box;
  int up = 1;              // the axis that points most nearly up
  glm::vec3 normal{0.0f};  // of the top face
  float bottom = 0.0f;     // lowest point
  float top = 0.0f;        // highest point
};

using Poly = std::vector<glm::vec2>;

float cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Counter-clockwise convex hull (monotone chain).
Poly hull(std::vector<glm::vec2> p) {
  std::sort(p.begin(), p.end(),
            [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (p.size() < 3) return p;
  Poly h(2 * p.size());
  size_t k = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
    h[k++] = p[i];
  }
  for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
    h[k++] = p[i - 1];
  }
  h.resize(k - 1);
  return h;
}

float segmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::distance(p, a + ab * t);
}

// Inside the polygon, or within pad of its outline. `outside`: the caller knows the point
// lies outside it, so only the pad is left to look at.
bool covers(const Poly& poly, glm::vec2 p, float pad, bool outside = false) {
  if (poly.empty()) return false;
  if (poly.size() < 3) {
    return segmentDistance(p, poly.front(), poly.back()) <= pad;
  }
  const size_t n = poly.size();
  if (!outside) {
    bool inside = true;
    for (size_t i = 0; i < n; ++i) {
      if (cross(poly[i], poly[i + 1 == n ? 0 : i + 1], p) < 0) {
        inside = false;
        break;
      }
    }
    if (inside) return true;
  }
  if (pad <= 0.0f) return false;
  for (size_t i = 0; i < n; ++i)
    if (segmentDistance(p, poly[i], poly[i + 1 == n ? 0 : i + 1]) <= pad) return true;
  return false;
}

// Whether the footprint is a rectangle with edges along x and z (an unturned box): a point
// then lies inside it exactly when it lies within its bounds.
bool alongTheAxes(const Poly& poly) {
  if (poly.size() != 4) return false;
  for (size_t i = 0; i < 4; ++i) {
    const glm::vec2 a = poly[i], b = poly[(i + 1) % 4];
    if (a.x != b.x && a.y != b.y) return false;
  }
  return true;
}

// Calls run(y, first, last) for every run of cells along a row whose centres the footprint
// covers; forCells below takes them one by one.
template <class Run>
void forRuns(const NavGrid& g, const Poly& poly, float pad, Run&& run) {
  if (poly.empty()) return;
  glm::vec2 lo = poly.front(), hi = poly.front();
  for (glm::vec2 p : poly) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // Most footprints are unturned boxes: their inner cells skip the outline test, and without
  // a pad nothing else is covered. A cell centre's x grows with the column and its z with
  // the row, so the inner cells of a row are one run of columns.
  const bool rect = alongTheAxes(poly);
  const glm::vec2 inLo = lo, inHi = hi;
  lo -= glm::vec2(pad);
  hi += glm::vec2(pad);
  const glm::ivec2 a = glm::max(g.cellOf(lo), glm::ivec2(0));
  const glm::ivec2 b = glm::min(g.cellOf(hi), glm::ivec2(g.width() - 1, g.height() - 1));
  if (a.x > b.x) return;
  int inFirst = b.x + 1, inLast = b.x;  // the columns whose centres lie within [inLo, inHi]
  if (rect) {
    for (int x = a.x; x <= b.x; ++x) {
      const float cx = g.centre({x, 0}).x;
      if (cx < inLo.x) continue;
      if (cx > inHi.x) {
        inLast = x - 1;
        break;
      }
      inFirst = std::min(inFirst, x);
    }
  }
  const bool outline = !rect || pad > 0.0f;
  for (int y = a.y; y <= b.y; ++y) {
    const float cy = g.centre({0, y}).y;
    const bool rowIn = rect && cy >= inLo.y && cy <= inHi.y;
    if (!outline) {
      if (rowIn && inFirst <= inLast) run(y, inFirst, inLast);
      continue;
    }
    // An unturned box's outline tests agree with its bounds, so a cell outside them is
    // outside it.
    for (int x = a.x; x <= b.x; ++x) {
      if ((rowIn && x >= inFirst && x <= inLast) || covers(poly, g.centre({x, y}), pad, rect))
        run(y, x, x);
    }
  }
}

// Calls f(cell, centre) for every cell whose centre the footprint covers.
template <class F>
void forCells(const NavGrid& g, const Poly& poly, float pad, F&& f) {
  forRuns(g, poly, pad, [&](int y, int first, int last) {
    for (int x = first; x <= last; ++x) f(glm::ivec2(x, y), g.centre({x, y}));
  });
}

Box boxOf(const eng::BoxCollider& c) {
  const eng::Transform& t = c.gameObject().transform();
  const glm::quat r = t.rotation();
  Box b;
  b.centre = t.transformPoint(c.center());
  b.half = glm::abs(c.size() * t.lossyScale()) * 0.5f;
  b.axis[0] = r * glm::vec3(1, 0, 0);
  b.axis[1] = r * glm::vec3(0, 1, 0);
  b.axis[2] = r * glm::vec3(0, 0, 1);
  return b;
}

std::array<glm::vec3, 8> corners(const Box& b) {
  std::array<glm::vec3, 8> out;
  for (int i = 0; i < 8; ++i) {
    out[i] = b.centre + b.axis[0] * (i & 1 ? b.half.x : -b.half.x) +
             b.axis[1] * (i & 2 ? b.half.y : -b.half.y) +
             b.axis[2] * (i & 4 ? b.half.z : -b.half.z);
  }
  return out;
}

Poly footprint(const Box& b) {
  std::vector<glm::vec2> p;
  for (const glm::vec3& c : corners(b)) p.push_back({c.x, c.z});
  return hull(std::move(p));
}

// A box that is far thinner than it is wide, lying within 25 degrees of level: something
// to drive on rather than around.
bool asSlab(const Box& b, Slab& s) {
  int up = 0;
  float best = -1.0f;
  for (int k = 0; k < 3; ++k) {
    const float d = std::abs(b.axis[k].y);
    if (d > best) {
      best = d;
      up = k;
    }
  }
  if (best < std::cos(glm::radians(25.0f))) return false;
  const float thick = b.half[up];
  const float w1 = b.half[(up + 1) % 3], w2 = b.half[(up + 2) % 3];
  if (thick > 0.5f * std::min(w1, w2)) return false;
  s.box = b;
  s.up = up;
  s.normal = b.axis[up] * (b.axis[up].y < 0.0f ? -1.0f : 1.0f);
  float lo = 1e30f, hi = -1e30f;
  for (const glm::vec3& c : corners(b)) {
    lo = std::min(lo, c.y);
    hi = std::max(hi, c.y);
  }
  s.bottom = lo;
  s.top = hi;
  return true;
}

// Height of the slab's top face above a point (x, z).
struct TopFace {
  explicit TopFace(const Slab& s) : c(s.box.centre + s.normal * s.box.half[s.up]), n(s.normal) {}
  float at(glm::vec2 p) const { return c.y - (n.x * (p.x - c.x) + n.z * (p.y - c.z)) / n.y; }
  glm::vec3 c, n;
};

Poly topFace(const Slab& s) {
  const int a = (s.up + 1) % 3, b = (s.up + 2) % 3;
  const glm::vec3 c = s.box.centre + s.normal * s.box.half[s.up];
  std::vector<glm::vec2> p;
  for (int i = 0; i < 4; ++i) {
    const glm::vec3 q = c + s.box.axis[a] * (i & 1 ? s.box.half[a] : -s.box.half[a]) +
                        s.box.axis[b] * (i & 2 ? s.box.half[b] : -s.box.half[b]);
    p.push_back({q.x, q.z});
  }
  return hull(std::move(p));
}

bool partOf(const eng::GameObject* go, const eng::GameObject* root) {
  for (; go; go = go->parent())
    if (go == root) return true;
  return false;
}

void collect(const eng::GameObject& go, std::vector<eng::Collider*>& out) {
  if (!go.activeInHierarchy()) return;
  for (const auto& comp : go.components()) {
    auto* c = dynamic_cast<eng::Collider*>(comp.get());
    if (c && c->isActiveAndEnabled()) out.push_back(c);
  }
  for (const auto& child : go.children()) collect(*child, out);
}

struct Solid {
  Poly footprint;
  float pad = 0.0f;  // round shapes: the footprint is a segment or point, widened by this
  float bottom = 0.0f, top = 0.0f;
};

// A round collider's centre line from above, and its reach.
Solid roundSolid(const eng::Collider& c) {
  const eng::Transform& t = c.gameObject().transform();
  const glm::vec3 centre = t.transformPoint(c.center());
  const glm::vec3 s = glm::abs(t.lossyScale());
  Solid out;
  if (auto* sphere = dynamic_cast<const eng::SphereCollider*>(&c)) {
    const float r = sphere->radius() * std::max({s.x, s.y, s.z});
    out.footprint = {{centre.x, centre.z}};
    out.pad = r;
    out.bottom = centre.y - r;
    out.top = centre.y + r;
  } else if (auto* cap = dynamic_cast<const eng::CapsuleCollider*>(&c)) {
    const int a = std::clamp(cap->direction(), 0, 2);
    const float r = cap->radius() * std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
    const float h = std::max(cap->height() * s[a], 2.0f * r);
    glm::vec3 axis(0.0f);
    axis[a] = 1.0f;
    const glm::vec3 d = t.rotation() * axis * (0.5f * h - r);
    const glm::vec3 p = centre - d, q = centre + d;
    out.footprint = {{p.x, p.z}, {q.x, q.z}};
    out.pad = r;
    out.bottom = std::min(p.y, q.y) - r;
    out.top = std::max(p.y, q.y) + r;
  }
  return out;
}

bool hasTag(const std::vector<std::string>& tags, const std::string& tag) {
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// A collider as the map sees it, whatever the request asks.
struct Shape {
  bool usable = false;  // a box, or a round shape with a footprint
  bool box = false;
  bool slab = false;  // a box flat enough to drive on: `top` holds it
  Slab top;
  Solid solid;                   // the pad of a round shape's reach, without the cell's
  glm::vec2 lo{0.0f}, hi{0.0f};  // the footprint's bounds, that pad included
};

Shape readShape(const eng::Collider& c, const eng::BoxCollider* box) {
  Shape s;
  if (box) {
    const Box b = boxOf(*box);
    s.box = true;
    s.slab = asSlab(b, s.top);
    s.solid.footprint = footprint(b);
    float lo = 1e30f, hi = -1e30f;
    for (const glm::vec3& p : corners(b)) {
      lo = std::min(lo, p.y);
      hi = std::max(hi, p.y);
    }
    s.solid.bottom = lo;
    s.solid.top = hi;
  } else {
    s.solid = roundSolid(c);
    if (s.solid.footprint.empty()) return s;
  }
  s.usable = true;
  s.lo = s.hi = s.solid.footprint.front();
  for (glm::vec2 p : s.solid.footprint) {
    s.lo = glm::min(s.lo, p);
    s.hi = glm::max(s.hi, p);
  }
  s.lo -= glm::vec2(s.solid.pad);
  s.hi += glm::vec2(s.solid.pad);
  return s;
}

// Where a solid lies on this map: its footprint, widened for the cell size.
struct Placed {
  const Solid* solid;
  float pad;
};
}  // namespace

std::vector<std::shared_ptr<eng::Collider>> allColliders(const std::vector<eng::Scene*>& scenes) {
  std::vector<std::shared_ptr<eng::Collider>> out;
  for (eng::Scene* s : scenes) {
    if (!s) continue;
    for (const auto& root : s->roots()) {
      auto found = root->GetComponentsInChildren<eng::Collider>(true);
      out.insert(out.end(), found.begin(), found.end());
    }
  }
  return out;
}

NavGrid buildNavGrid(const std::vector<eng::Scene*>& scenes, const MapRequest& q) {
  std::vector<eng::Collider*> colliders;
  for (eng::Scene* s : scenes)
    if (s)
      for (const auto& root : s->roots()) collect(*root, colliders);
  return buildNavGrid(colliders, q);
}

struct ShapeCache::Impl {
  struct Entry {
    std::weak_ptr<eng::Component> alive;  // the address may be reused once it is gone
    const eng::BoxCollider* box = nullptr;
    const eng::SphereCollider* sphere = nullptr;
    const eng::CapsuleCollider* capsule = nullptr;
    std::array<float, 6> params{};  // the collider's own shape, which no transform reports
    std::unique_ptr<eng::TransformWatch> watch;
    Shape shape;
    bool fresh = false;
  };
  // Declared first so it goes last: the entries' watches leave it as they go.
  eng::MoveQueue moved;
  std::unordered_map<const eng::Component*, Entry> entries;

  static std::array<float, 6> paramsOf(const Entry& e) {
    std::array<float, 6> p{};
    if (e.box) {
      const glm::vec3 c = e.box->center(), s = e.box->size();
      p = {c.x, c.y, c.z, s.x, s.y, s.z};
    } else if (e.sphere) {
      const glm::vec3 c = e.sphere->center();
      p = {c.x, c.y, c.z, e.sphere->radius()};
    } else if (e.capsule) {
      const glm::vec3 c = e.capsule->center();
      p = {c.x,
           c.y,
           c.z,
           e.capsule->radius(),
           e.capsule->height(),
           static_cast<float>(e.capsule->direction())};
    }
    return p;
  }

  void takeMoves() {
    moved.drain([this](eng::TransformWatch& w) {
      if (auto it = entries.find(w.owner()); it != entries.end()) it->second.fresh = false;
    });
  }

  const Shape& shapeOf(eng::Collider& c) {
    Entry& e = entries[&c];
    if (e.alive.expired()) {
      e = Entry{};
      e.alive = c.weak_from_this();
      e.box = dynamic_cast<const eng::BoxCollider*>(&c);
      e.sphere = dynamic_cast<const eng::SphereCollider*>(&c);
      e.capsule = dynamic_cast<const eng::CapsuleCollider*>(&c);
      e.watch = std::make_unique<eng::TransformWatch>();
      e.watch->follow(&moved, &c);
    }
    const std::array<float, 6> params = paramsOf(e);
    if (!e.fresh || params != e.params) {
      e.watch->take(c.gameObject());
      e.shape = readShape(c, e.box);
      e.params = params;
      e.fresh = true;
    }
    return e.shape;
  }
};

ShapeCache::ShapeCache() : impl_(std::make_unique<Impl>()) {}
ShapeCache::~ShapeCache() = default;

NavGrid buildNavGrid(const std::vector<eng::Collider*>& colliders, const MapRequest& q) {
  ShapeCache once;
  return buildNavGrid(colliders, q, once);
}

NavGrid buildNavGrid(const std::vector<eng::Collider*>& colliders, const MapRequest& q,
                     ShapeCache& cache) {
  NavGrid grid(q.min, q.max, q.cell);
  const glm::vec2 gridLo = grid.origin();
  const glm::vec2 gridHi = gridLo + grid.cellSize() * glm::vec2(grid.width(), grid.height());
  ShapeCache::Impl& shapes = *cache.impl_;
  shapes.takeMoves();

  // A thin fence must still block the cells it crosses, whatever the cell size.
  const float cellPad = 0.71f * grid.cellSize();
  std::vector<const Slab*> slabs;
  std::vector<Placed> solids;
  std::vector<Placed> water;      // kept out of unless a deck passes above
  std::vector<Placed> forbidden;  // kept out of, whatever passes above
  for (eng::Collider* c : colliders) {
    if (!c || !c->isActiveAndEnabled() || !c->hasGameObject()) continue;
    const eng::GameObject& go = c->gameObject();
    if (q.agent && partOf(&go, q.agent)) continue;
    const bool isWater = go.CompareTag(game::tags::water);
    const bool avoid = !isWater && c->isTrigger() && &go != q.goal && hasTag(q.avoidTags, go.tag());
    if (c->isTrigger() && !isWater && !avoid) continue;

    const Shape& shape = shapes.shapeOf(*c);
    if (!shape.usable) continue;
    const float pad = shape.box ? cellPad : shape.solid.pad + 0.35f * grid.cellSize();
    // Wholly off this map: it would mark no cell.
    if (glm::any(glm::lessThan(shape.hi + glm::vec2(pad), gridLo)) ||
        glm::any(glm::greaterThan(shape.lo - glm::vec2(pad), gridHi)))
      continue;
    if (shape.slab && !c->isTrigger() && !isWater) {
      slabs.push_back(&shape.top);
    } else if (isWater) {
      water.push_back({&shape.solid, pad});
    } else if (avoid) {
      forbidden.push_back({&shape.solid, pad});
    } else {
      solids.push_back({&shape.solid, pad});
    }
  }

  // The surface, lowest first, so a deck or a gate's crossbar is judged against what lies
  // below it: one that leaves no headroom is driven on, one above the headroom is ignored.
  std::sort(slabs.begin(), slabs.end(),
            [](const Slab* a, const Slab* b) { return a->top < b->top; });
  const float headroom = q.headroom;
  for (const Slab* s : slabs) {
    const float thick = 2.0f * s->box.half[s->up] / std::max(s->normal.y, 0.1f);
    // Row by row without branches, so the compiler takes several cells at once.
    forRuns(grid, topFace(*s), 0.0f,
            [&grid, face = TopFace(*s), thick, headroom](int y, int first, int last) {
              float* ground = grid.groundRow(y);
              // NavGrid::centre, taken apart so that the stores below cannot be its inputs.
              const float x0 = grid.origin().x, cell = grid.cellSize(), z = grid.centre({0, y}).y;
              for (int x = first; x <= last; ++x) {
                const float top = face.at({x0 + (static_cast<float>(x) + 0.5f) * cell, z});
                const float g = ground[x];
                const bool under = (g == NavGrid::kNoGround) | (top - thick <= g + headroom);
                ground[x] = (under & (top > g)) ? top : g;
              }
            });
  }
  for (const Placed& p : solids) {
    const Solid& s = *p.solid;
    forCells(grid, s.footprint, p.pad, [&](glm::ivec2 cell, glm::vec2) {
      const float g = grid.ground(cell);
      if (g == NavGrid::kNoGround) return;
      if (s.top > g + q.minObstacleHeight && s.bottom < g + q.headroom) grid.block(cell);
    });
  }
  for (const Placed& p : water) {
    const Solid& s = *p.solid;
    forCells(grid, s.footprint, p.pad, [&](glm::ivec2 cell, glm::vec2) {
      if (grid.ground(cell) <= s.top + q.minObstacleHeight) grid.block(cell);
    });
  }
  for (const Placed& p : forbidden) {
    forCells(grid, p.solid->footprint, p.pad,
             [&](glm::ivec2 cell, glm::vec2) { grid.block(cell); });
  }
  grid.finish(q.maxStep);
  return grid;
}

}  // namespace autopilot
