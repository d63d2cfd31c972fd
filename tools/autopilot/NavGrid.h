#pragma once
// A top-down map of the ground around the bot, in square cells on the XZ plane: the height
// of the drivable surface in each cell (none where there is no ground), and which cells are
// off limits (walls, fences, trees, water, cliffs). From the hard obstacles it derives each
// cell's distance to the nearest one, so one map serves a wide truck and a narrow walker.
//
// Paths are found with A* over the cells whose clearance exceeds the agent's radius, with a
// soft extra cost close to obstacles so routes keep to the middle of roads and gaps, and are
// then pulled straight where the line of sight allows.

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

namespace autopilot {

class NavGrid {
 public:
  static constexpr float kNoGround = -std::numeric_limits<float>::infinity();

  // Covers [min, max] (world X, Z) with cells of `cell` metres; at least one cell.
  NavGrid(glm::vec2 min, glm::vec2 max, float cell);

  int width() const { return width_; }
  int height() const { return height_; }
  float cellSize() const { return cell_; }
  glm::vec2 origin() const { return origin_; }

  bool inside(glm::ivec2 c) const { return c.x >= 0 && c.y >= 0 && c.x < width_ && c.y < height_; }
  glm::ivec2 cellOf(glm::vec2 p) const {
    const glm::vec2 f = (p - origin_) / cell_;
    return {floorToInt(f.x), floorToInt(f.y)};
  }
  glm::vec2 centre(glm::ivec2 c) const {
    return origin_ + (glm::vec2(c) + glm::vec2(0.5f)) * cell_;
  }
  int index(glm::ivec2 c) const { return c.y * width_ + c.x; }

  // The surface: the highest drivable top in the cell, kNoGround where there is none.
  float ground(glm::ivec2 c) const { return ground_[index(c)]; }
  void raiseGround(glm::ivec2 c, float top) {
    float& g = ground_[index(c)];
    if (top > g) g = top;
  }
  // The surface of row y, cells 0 to width() - 1, for drawing a run of cells at once.
  float* groundRow(int y) { return &ground_[static_cast<size_t>(y) * width_]; }
  bool blocked(glm::ivec2 c) const { return blocked_[index(c)] != 0; }
  void block(glm::ivec2 c) { blocked_[index(c)] = 1; }

  // Marks cells without ground, and both sides of every step higher than maxStep, as blocked;
  // then computes the clearance of every cell. Call once the surface and obstacles are in.
  void finish(float maxStep);
  // Metres from the cell centre to the nearest blocked cell (0 on a blocked cell); large
  // where nothing is near.
  float clearance(glm::ivec2 c) const { return clearance_[index(c)]; }
  bool passable(glm::ivec2 c, float radius) const {
    return inside(c) && clearance_[index(c)] > radius;
  }

  // The passable cell nearest to p within maxDistance metres (breadth first), if any.
  bool nearestPassable(glm::vec2 p, float radius, float maxDistance, glm::ivec2& out) const;
  // Whether a straight walk from a to b stays on passable cells.
  bool lineOfSight(glm::vec2 a, glm::vec2 b, float radius) const;

  struct PathOptions {
    float radius = 1.0f;          // the agent's half width plus a margin
    float comfort = 3.0f;         // clearance beyond the radius below which cells cost more
    float comfortWeight = 2.0f;   // extra cost per cell at zero spare clearance
    float snapDistance = 12.0f;   // how far start and goal may move to reach a passable cell
    int maxExpanded = 2'000'000;  // gives up beyond this
  };
  // World points from `from` to `to`, straightened, both ends included; empty when no way
  // exists. The goal itself may lie in a blocked cell (a trigger beside a truck): the path
  // then runs to the nearest passable cell and on to the goal. The search works in arrays the
  // map keeps, so a map is searched by one thread at a time.
  std::vector<glm::vec2> findPath(glm::vec2 from, glm::vec2 to, const PathOptions& o) const;

 private:
  // std::floor, cast: the same for every cell index a map can hold, without the library call
  // that line-of-sight checks make hundreds of times per leg.
  static int floorToInt(float f) {
    const int i = static_cast<int>(f);
    return f < static_cast<float>(i) ? i - 1 : i;
  }
  std::vector<glm::ivec2> search(glm::ivec2 start, glm::ivec2 goal, const PathOptions& o) const;
  void computeClearance();

  // The working arrays of a search, kept from one search on this map to the next so a
  // replan does not allocate and fault in a map's worth of memory each time; and a row of
  // whether each cell steps too high to the next, for finish().
  struct Scratch {
    std::vector<float> g;
    std::vector<int> from;
    std::vector<std::uint8_t> closed;
    std::vector<std::pair<float, int>> open;  // a binary heap, smallest first
    std::vector<std::uint8_t> seen;
    std::vector<glm::ivec2> frontier;
    std::vector<std::uint8_t> steps;
  };

  glm::vec2 origin_;
  float cell_;
  int width_, height_;
  std::vector<float> ground_;
  std::vector<std::uint8_t> blocked_;
  std::vector<float> clearance_;
  mutable Scratch scratch_;
};

}  // namespace autopilot
