#include "tools/autopilot/NavGrid.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include <glm/geometric.hpp>

namespace autopilot {

namespace {
constexpr float kFar = 1e9f;
constexpr float kSqrt2 = 1.41421356f;
// std::min by value, which the vectoriser takes where it leaves a reference to a temporary.
inline float least(float a, float b) { return b < a ? b : a; }
const glm::ivec2 kSteps[8] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
}  // namespace

NavGrid::NavGrid(glm::vec2 min, glm::vec2 max, float cell)
    : origin_(min), cell_(cell > 0.0f && std::isfinite(cell) ? cell : 1.0f) {
  const glm::vec2 span = glm::max(max - min, glm::vec2(cell_));
  width_ = std::max(1, static_cast<int>(std::ceil(span.x / cell_)));
  height_ = std::max(1, static_cast<int>(std::ceil(span.y / cell_)));
  const size_t n = static_cast<size_t>(width_) * static_cast<size_t>(height_);
  ground_.assign(n, kNoGround);
  blocked_.assign(n, 0);
  clearance_.assign(n, kFar);
}

void NavGrid::finish(float maxStep) {
  // Only the ground is read here, so the cells can be blocked as they are found. A step too
  // high for the wheels blocks both cells, so neither the top nor the foot of a wall or cliff
  // is driven along; it is judged from the cell before it (to the left or below) when that
  // one has ground. The loops have no branches, so the compiler can take many cells at once.
  const size_t w = static_cast<size_t>(width_), h = static_cast<size_t>(height_);
  const float most = maxStep;
  scratch_.steps.assign(w, 0);
  std::uint8_t* step = scratch_.steps.data();
  for (size_t y = 0; y < h; ++y) {
    const float* g = &ground_[y * w];
    std::uint8_t* b = &blocked_[y * w];
    for (size_t x = 0; x < w; ++x) b[x] |= g[x] == kNoGround;
    for (size_t x = 0; x + 1 < w; ++x)
      step[x] = (g[x] != kNoGround) & (std::abs(g[x + 1] - g[x]) > most);
    for (size_t x = 0; x + 1 < w; ++x) b[x] |= step[x];
    for (size_t x = 0; x + 1 < w; ++x) b[x + 1] |= step[x];
    if (y + 1 == h) continue;
    const float* up = g + w;
    for (size_t x = 0; x < w; ++x) step[x] = (g[x] != kNoGround) & (std::abs(up[x] - g[x]) > most);
    for (size_t x = 0; x < w; ++x) b[x] |= step[x];
    for (size_t x = 0; x < w; ++x) b[x + w] |= step[x];
  }
  computeClearance();
}

// Two-pass chamfer distance: exact enough for keeping a truck off a fence. Each pass takes
// the row it follows first, which leaves no dependence inside the row, then runs along the
// row; the minimum is the same whatever the order it is taken in.
void NavGrid::computeClearance() {
  const float d1 = cell_, d2 = cell_ * kSqrt2;
  const size_t w = static_cast<size_t>(width_), h = static_cast<size_t>(height_);
  for (size_t i = 0; i < blocked_.size(); ++i) clearance_[i] = blocked_[i] ? 0.0f : kFar;
  // The three cells of the row before (below or above) that reach a cell of this one.
  auto fromRow = [w, d1, d2](float* c, const float* before) {
    c[0] = least(c[0], before[0] + d1);
    if (w > 1) c[0] = least(c[0], before[1] + d2);
    for (size_t x = 1; x + 1 < w; ++x)
      c[x] = least(c[x], least(before[x] + d1, least(before[x - 1], before[x + 1]) + d2));
    if (w > 1) c[w - 1] = least(c[w - 1], least(before[w - 1] + d1, before[w - 2] + d2));
  };
  for (size_t y = 0; y < h; ++y) {
    float* c = &clearance_[y * w];
    if (y > 0) fromRow(c, c - w);
    for (size_t x = 1; x < w; ++x) c[x] = least(c[x], c[x - 1] + d1);
  }
  for (size_t y = h; y-- > 0;) {
    float* c = &clearance_[y * w];
    if (y + 1 < h) fromRow(c, c + w);
    for (size_t x = w - 1; x-- > 0;) c[x] = least(c[x], c[x + 1] + d1);
  }
}

bool NavGrid::nearestPassable(glm::vec2 p, float radius, float maxDistance, glm::ivec2& out) const {
  glm::ivec2 start = cellOf(p);
  start = glm::clamp(start, glm::ivec2(0), glm::ivec2(width_ - 1, height_ - 1));
  if (passable(start, radius)) {
    out = start;
    return true;
  }
  const int reach = static_cast<int>(std::ceil(maxDistance / cell_));
  std::vector<std::uint8_t>& seen = scratch_.seen;
  seen.assign(blocked_.size(), 0);
  std::vector<glm::ivec2>& open = scratch_.frontier;  // first in, first out from `next`
  open.assign(1, start);
  seen[index(start)] = 1;
  bool found = false;
  float best = kFar;
  for (size_t next = 0; next < open.size();) {
    const glm::ivec2 c = open[next++];
    const float d = glm::distance(centre(c), p);
    if (found && d > best + 2.0f * cell_) break;
    if (passable(c, radius) && d < best) {
      best = d;
      out = c;
      found = true;
    }
    for (int k = 0; k < 4; ++k) {
      const glm::ivec2 n = c + kSteps[k];
      if (!inside(n) || seen[index(n)]) continue;
      if (std::abs(n.x - start.x) > reach || std::abs(n.y - start.y) > reach) continue;
      seen[index(n)] = 1;
      open.push_back(n);
    }
  }
  return found;
}

bool NavGrid::lineOfSight(glm::vec2 a, glm::vec2 b, float radius) const {
  const float len = glm::distance(a, b);
  const int samples = std::max(1, static_cast<int>(std::ceil(len / (0.5f * cell_))));
  for (int s = 0; s <= samples; ++s) {
    const glm::vec2 p = a + (b - a) * (static_cast<float>(s) / samples);
    if (!passable(cellOf(p), radius)) return false;
  }
  return true;
}

std::vector<glm::ivec2> NavGrid::search(glm::ivec2 start, glm::ivec2 goal,
                                        const PathOptions& o) const {
  const size_t n = blocked_.size();
  std::vector<float>& g = scratch_.g;
  std::vector<int>& from = scratch_.from;
  std::vector<std::uint8_t>& closed = scratch_.closed;
  g.assign(n, kFar);
  from.assign(n, -1);
  closed.assign(n, 0);
  // A priority queue of its own storage: the same heap operations std::priority_queue does.
  using Item = std::pair<float, int>;
  std::vector<Item>& open = scratch_.open;
  open.clear();
  const std::greater<Item> later;
  auto push = [&](Item item) {
    open.push_back(item);
    std::push_heap(open.begin(), open.end(), later);
  };
  auto heuristic = [&](glm::ivec2 c) {
    const int dx = std::abs(c.x - goal.x), dy = std::abs(c.y - goal.y);
    return cell_ * (static_cast<float>(std::max(dx, dy)) +
                    (kSqrt2 - 1.0f) * static_cast<float>(std::min(dx, dy)));
  };
  const float spareFor = std::max(o.comfort, 1e-3f);
  auto cellCost = [&](int i) {
    const float spare = clearance_[i] - o.radius;
    return 1.0f + o.comfortWeight * std::clamp(1.0f - spare / spareFor, 0.0f, 1.0f);
  };
  const int s = index(start), t = index(goal);
  g[s] = 0.0f;
  push({heuristic(start), s});
  int expanded = 0;
  while (!open.empty()) {
    const int i = open.front().second;
    std::pop_heap(open.begin(), open.end(), later);
    open.pop_back();
    if (closed[i]) continue;
    closed[i] = 1;
    if (i == t) break;
    if (++expanded > o.maxExpanded) return {};
    const glm::ivec2 c{i % width_, i / width_};
    for (int k = 0; k < 8; ++k) {
      const glm::ivec2 nb = c + kSteps[k];
      if (!passable(nb, o.radius)) continue;
      const bool diagonal = k >= 4;
      // No squeezing between two obstacles that touch at a corner.
      if (diagonal && (!passable({nb.x, c.y}, o.radius) || !passable({c.x, nb.y}, o.radius)))
        continue;
      const int j = index(nb);
      if (closed[j]) continue;
      const float step = (diagonal ? kSqrt2 : 1.0f) * cell_ * cellCost(j);
      if (g[i] + step < g[j]) {
        g[j] = g[i] + step;
        from[j] = i;
        push({g[j] + heuristic(nb), j});
      }
    }
  }
  if (!closed[t]) return {};
  std::vector<glm::ivec2> cells;
  for (int i = t; i != -1; i = from[i]) cells.push_back({i % width_, i / width_});
  std::reverse(cells.begin(), cells.end());
  return cells;
}

std::vector<glm::vec2> NavGrid::findPath(glm::vec2 from, glm::vec2 to, const PathOptions& o) const {
  glm::ivec2 start, goal;
  if (!nearestPassable(from, o.radius, o.snapDistance, start)) return {};
  if (!nearestPassable(to, o.radius, o.snapDistance, goal)) return {};
  const std::vector<glm::ivec2> cells = search(start, goal, o);
  if (cells.empty()) return {};

  // Pull the cell chain straight, keeping some of the comfort margin where it can.
  std::vector<glm::vec2> points;
  points.reserve(cells.size() + 2);
  points.push_back(from);
  for (const glm::ivec2& c : cells) points.push_back(centre(c));
  points.push_back(to);
  const float sightRadius = o.radius + 0.5f * o.comfort;
  std::vector<glm::vec2> out{points.front()};
  size_t i = 0;
  while (i + 1 < points.size()) {
    size_t j = i + 1;
    // The two ends may sit off the passable cells (snapped above); only the inner chain
    // is checked for sight.
    while (j + 1 < points.size() - 1 && lineOfSight(points[i], points[j + 1], sightRadius)) ++j;
    out.push_back(points[j]);
    i = j;
  }
  return out;
}

}  // namespace autopilot
