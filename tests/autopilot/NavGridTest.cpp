#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "tools/autopilot/NavGrid.h"

namespace aptest {
namespace {

using autopilot::NavGrid;

// A 40 x 40 m field of flat ground, cells of 1 m, with walls drawn as rows of text: '#' is a
// blocked cell, anything else open. Row 0 is the lowest Z.
NavGrid field(const std::vector<std::string>& rows) {
  const int h = static_cast<int>(rows.size());
  const int w = static_cast<int>(rows.front().size());
  NavGrid g({0.0f, 0.0f}, {static_cast<float>(w), static_cast<float>(h)}, 1.0f);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      g.raiseGround({x, y}, 0.0f);
      if (rows[y][x] == '#') g.block({x, y});
    }
  }
  g.finish(0.5f);
  return g;
}

float length(const std::vector<glm::vec2>& path) {
  float l = 0.0f;
  for (size_t i = 1; i < path.size(); ++i) l += glm::distance(path[i - 1], path[i]);
  return l;
}

bool staysClear(const NavGrid& g, const std::vector<glm::vec2>& path, float radius) {
  for (size_t i = 2; i + 1 < path.size(); ++i)
    if (!g.lineOfSight(path[i - 1], path[i], radius)) return false;
  return true;
}

std::vector<std::string> open(int w, int h) {
  return std::vector<std::string>(h, std::string(w, '.'));
}

TEST(NavGridTest, OpenGroundIsOneStraightLeg) {
  NavGrid g = field(open(40, 40));
  NavGrid::PathOptions o;
  auto path = g.findPath({3.5f, 3.5f}, {35.5f, 30.5f}, o);
  ASSERT_GE(path.size(), 2u);
  EXPECT_NEAR(length(path), glm::distance(glm::vec2(3.5f, 3.5f), glm::vec2(35.5f, 30.5f)), 1.5f);
}

TEST(NavGridTest, GoesRoundAWallThroughItsGapWithRoomToSpare) {
  auto rows = open(40, 40);
  for (int x = 0; x < 40; ++x)
    if (x < 28 || x > 33) rows[20][x] = '#';  // a fence with a 6 m gate at x 28..33
  NavGrid g = field(rows);
  NavGrid::PathOptions o;
  o.radius = 1.5f;
  auto path = g.findPath({5.5f, 5.5f}, {5.5f, 35.5f}, o);
  ASSERT_GE(path.size(), 3u);
  bool throughGate = false;
  for (size_t i = 1; i < path.size(); ++i) {
    const glm::vec2 a = path[i - 1], b = path[i];
    if ((a.y - 20.5f) * (b.y - 20.5f) <= 0.0f) {
      const float x = a.x + (b.x - a.x) * (20.5f - a.y) / (b.y - a.y);
      throughGate = x > 28.0f + o.radius - 0.01f && x < 34.0f - o.radius + 0.01f;
    }
  }
  EXPECT_TRUE(throughGate);
  EXPECT_TRUE(staysClear(g, path, o.radius));
}

TEST(NavGridTest, AGapNarrowerThanTheAgentIsNoWay) {
  auto rows = open(40, 40);
  for (int x = 0; x < 40; ++x)
    if (x != 30) rows[20][x] = '#';  // 1 m gap
  NavGrid g = field(rows);
  NavGrid::PathOptions wide;
  wide.radius = 1.5f;
  EXPECT_TRUE(g.findPath({5.5f, 5.5f}, {5.5f, 35.5f}, wide).empty());
  NavGrid::PathOptions narrow;
  narrow.radius = 0.4f;
  EXPECT_FALSE(g.findPath({5.5f, 5.5f}, {5.5f, 35.5f}, narrow).empty());
}

TEST(NavGridTest, AGoalInsideAnObstacleIsApproachedToItsEdge) {
  auto rows = open(40, 40);
  for (int y = 18; y < 23; ++y)
    for (int x = 18; x < 23; ++x) rows[y][x] = '#';
  NavGrid g = field(rows);
  NavGrid::PathOptions o;
  const glm::vec2 goal{20.5f, 20.5f};
  auto path = g.findPath({2.5f, 2.5f}, goal, o);
  ASSERT_GE(path.size(), 3u);
  EXPECT_EQ(path.back(), goal);
  EXPECT_LT(glm::distance(path[path.size() - 2], goal), 6.0f);
}

TEST(NavGridTest, StepsAndMissingGroundAreWalls) {
  // A raised platform (1 m higher) in the middle: its edge is a wall, its flat top is ground.
  NavGrid g({0.0f, 0.0f}, {30.0f, 30.0f}, 1.0f);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x)
      if (x < 28) g.raiseGround({x, y}, (x >= 10 && x < 20 && y >= 10 && y < 20) ? 1.0f : 0.0f);
  g.finish(0.45f);
  EXPECT_TRUE(g.blocked({10, 15}));  // the foot and the top of the step
  EXPECT_TRUE(g.blocked({9, 15}));
  EXPECT_FALSE(g.blocked({15, 15}));
  EXPECT_TRUE(g.blocked({29, 5}));  // no ground at all
  // The top is cut off by its own edge: there is no way up.
  NavGrid::PathOptions o;
  o.radius = 0.5f;
  EXPECT_TRUE(g.findPath({2.5f, 2.5f}, {15.5f, 15.5f}, o).empty());
}

TEST(NavGridTest, ClearanceCountsMetresToTheNearestWall) {
  auto rows = open(20, 20);
  for (int y = 0; y < 20; ++y) rows[y][10] = '#';
  NavGrid g = field(rows);
  EXPECT_FLOAT_EQ(g.clearance({10, 5}), 0.0f);
  EXPECT_FLOAT_EQ(g.clearance({13, 5}), 3.0f);
  EXPECT_TRUE(g.passable({13, 5}, 2.5f));
  EXPECT_FALSE(g.passable({12, 5}, 2.5f));
}

// The clearance passes run along whole rows, with the first and last column apart: on fields
// of every narrow shape, and a wide one, each cell's clearance is the diagonal-step distance
// to the nearest blocked cell, counted here from every blocked cell in turn.
TEST(NavGridTest, ClearanceIsTheDistanceToTheNearestWallOnEveryShapeOfField) {
  struct Field {
    int w, h;
    float cell;
  };
  const Field fields[] = {{1, 1, 1.0f}, {1, 9, 1.0f},  {9, 1, 0.5f},  {2, 2, 1.0f},
                          {3, 7, 0.5f}, {13, 9, 1.0f}, {41, 17, 0.5f}};
  unsigned seed = 7;
  auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  for (const Field& f : fields) {
    NavGrid g({0.0f, 0.0f}, {f.w * f.cell, f.h * f.cell}, f.cell);
    ASSERT_EQ(g.width(), f.w);
    ASSERT_EQ(g.height(), f.h);
    std::vector<glm::ivec2> walls;
    for (int y = 0; y < f.h; ++y) {
      for (int x = 0; x < f.w; ++x) {
        g.raiseGround({x, y}, 0.0f);
        if (next() % 7 == 0) {
          g.block({x, y});
          walls.push_back({x, y});
        }
      }
    }
    g.finish(0.5f);
    for (int y = 0; y < f.h; ++y) {
      for (int x = 0; x < f.w; ++x) {
        float nearest = 1e9f;
        for (glm::ivec2 w : walls) {
          const int dx = std::abs(w.x - x), dy = std::abs(w.y - y);
          nearest = std::min(nearest, f.cell * (std::max(dx, dy) + 0.41421356f * std::min(dx, dy)));
        }
        if (walls.empty())
          EXPECT_GE(g.clearance({x, y}), 1e8f) << f.w << " x " << f.h;
        else
          EXPECT_NEAR(g.clearance({x, y}), nearest, 1e-3f)
              << f.w << " x " << f.h << " at " << x << ", " << y;
      }
    }
  }
}

// A map keeps its search arrays from one search to the next: whatever was searched before,
// each search finds what it finds on a map that never searched.
TEST(NavGridTest, ASearchIsTheSameAfterOtherSearchesOnTheSameMap) {
  auto rows = open(40, 40);
  for (int x = 0; x < 40; ++x)
    if (x < 28 || x > 33) rows[20][x] = '#';
  for (int y = 0; y < 14; ++y) rows[y][12] = '#';
  struct Query {
    glm::vec2 from, to;
    float radius;
  };
  const Query queries[] = {{{3.5f, 3.5f}, {35.5f, 35.5f}, 1.0f},
                           {{35.5f, 35.5f}, {3.5f, 3.5f}, 1.0f},
                           {{3.5f, 30.5f}, {20.5f, 5.5f}, 3.2f},  // too wide for the gate
                           {{3.5f, 3.5f}, {20.5f, 5.5f}, 0.5f},
                           {{3.5f, 3.5f}, {35.5f, 35.5f}, 1.0f}};
  const NavGrid kept = field(rows);
  for (const Query& q : queries) {
    NavGrid::PathOptions o;
    o.radius = q.radius;
    const NavGrid fresh = field(rows);
    const auto path = kept.findPath(q.from, q.to, o);
    EXPECT_EQ(path, fresh.findPath(q.from, q.to, o)) << "radius " << q.radius;
    EXPECT_EQ(path.empty(), q.radius > 3.0f) << "radius " << q.radius;
  }
}

}  // namespace
}  // namespace aptest
