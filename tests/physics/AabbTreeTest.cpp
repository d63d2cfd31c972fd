/*
 * Tests the bounding-box tree by comparing it with simpler bookkeeping. The main test drives
 * random creates, moves and destroys while a map mirrors the live proxies, then checks the tree's
 * answers against a scan of that map. Two smaller tests pin down when a move changes the tree and
 * whether a query may run inside another query's visitor.
 */
#include "engine/physics/AabbTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>

namespace {

using eng::physics::Aabb;
using eng::physics::AabbTree;

Aabb boxAt(glm::vec3 c, float half) { return {c - glm::vec3(half), c + glm::vec3(half)}; }

// Random inserts, moves and removals; every query must match a brute-force scan of the
// enlarged boxes, and the tree must stay well formed and shallow.
TEST(AabbTree, QueriesMatchBruteForceThroughChurn) {
  // The fixed seed makes a failing round repeat on the next run.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> pos(-100.0f, 100.0f);
  std::uniform_real_distribution<float> size(0.2f, 4.0f);
  AabbTree tree(0.1f);
  std::map<int, std::uint32_t> live;  // proxy -> user data
  std::uint32_t nextUser = 0;

  for (int round = 0; round < 3000; ++round) {
    const int op = static_cast<int>(rng() % 10);
    // Half the rounds create, three in ten move and two in ten destroy, so the tree grows.
    // Creating whenever fewer than 4 are live also keeps the modulo below from dividing by zero.
    if (op < 5 || live.size() < 4) {
      const int p = tree.createProxy(boxAt({pos(rng), pos(rng), pos(rng)}, size(rng)), nextUser);
      live[p] = nextUser++;
    } else if (op < 8) {
      auto it = std::next(live.begin(), static_cast<long>(rng() % live.size()));
      tree.moveProxy(it->first, boxAt({pos(rng), pos(rng), pos(rng)}, size(rng)));
    } else {
      auto it = std::next(live.begin(), static_cast<long>(rng() % live.size()));
      tree.destroyProxy(it->first);
      live.erase(it);
    }
    if (round % 50 != 0) continue;
    ASSERT_TRUE(tree.isConsistent()) << "round " << round;
    ASSERT_EQ(tree.proxyCount(), static_cast<int>(live.size()));
    const Aabb q = boxAt({pos(rng), pos(rng), pos(rng)}, 20.0f);
    std::set<int> found;
    tree.query(q, [&](int p) { found.insert(p); });
    std::set<int> expected;
    for (const auto& [p, user] : live) {
      // The query works on enlarged boxes, so the scan must too; tight boxes would leave out
      // proxies that it rightly reports.
      if (tree.fatAabb(p).overlaps(q)) expected.insert(p);
      ASSERT_EQ(tree.userData(p), user);
    }
    ASSERT_EQ(found, expected) << "round " << round;
  }
  const double n = static_cast<double>(live.size());
  // With 900 live proxies log2 is about 9.8, rounded up to 10, so the height may be at most 22.
  EXPECT_LE(tree.height(), static_cast<int>(2.0 * std::ceil(std::log2(n))) + 2);
}

TEST(AabbTree, SmallMoveKeepsLeafLargeMoveReinserts) {
  AabbTree tree(0.5f);
  const int p = tree.createProxy(boxAt({0, 0, 0}, 1.0f), 3);
  // With a margin of 0.5 the stored box spans -1.5 to 1.5 in x. The first move needs -0.7 to 1.3,
  // which still fits; the second needs 4 to 6, which doesn't.
  EXPECT_FALSE(tree.moveProxy(p, boxAt({0.3f, 0, 0}, 1.0f)));
  EXPECT_TRUE(tree.moveProxy(p, boxAt({5, 0, 0}, 1.0f)));
  int hits = 0;
  tree.query(boxAt({5, 0, 0}, 0.1f), [&](int) { ++hits; });
  EXPECT_EQ(hits, 1);
  tree.query(boxAt({0, 0, 0}, 0.1f), [&](int) { ++hits; });
  // Still 1: the leaf must no longer be found at its old place.
  EXPECT_EQ(hits, 1);
}

// A visitor may ask the tree again (pairs of nearby volumes, say): each query keeps its own
// walk, so the outer one neither loses nor repeats a leaf.
TEST(AabbTree, QueryCanBeCalledFromInsideItsOwnVisitor) {
  AabbTree tree(0.1f);
  for (int i = 0; i < 200; ++i)
    tree.createProxy(boxAt({static_cast<float>(i % 20) * 2, 0, static_cast<float>(i / 20) * 2}, 1),
                     static_cast<std::uint32_t>(i));
  // A multiset keeps repeats, so a leaf visited twice shows up in its size.
  std::multiset<int> outer;
  int pairs = 0;
  tree.query(boxAt({30, 0, 15}, 100.0f), [&](int p) {
    outer.insert(p);
    tree.query(tree.fatAabb(p), [&](int q) { pairs += q != p ? 1 : 0; });
  });
  EXPECT_EQ(outer.size(), 200u);
  EXPECT_EQ(std::set<int>(outer.begin(), outer.end()).size(), 200u) << "each leaf once";
  EXPECT_GT(pairs, 0);
}

}  // namespace
