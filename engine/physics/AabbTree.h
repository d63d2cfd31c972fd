#pragma once
// A small dynamic bounding-volume tree of boxes (the trigger volumes of a world).
//
// Leaves hold a slightly enlarged box, so an object that moves a little keeps its leaf; a leaf
// that leaves its enlarged box is taken out and put back in. Inner nodes are kept balanced by
// rotations on the way up after every insert and removal, so queries stay logarithmic however
// the leaves arrived. Proxies are indices into a node pool and are recycled.

#include <cstdint>
#include <glm/common.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace eng::physics {

struct Aabb {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};

  bool overlaps(const Aabb& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
           min.z <= o.max.z && o.min.z <= max.z;
  }
  bool contains(const Aabb& o) const {
    return min.x <= o.min.x && min.y <= o.min.y && min.z <= o.min.z && o.max.x <= max.x &&
           o.max.y <= max.y && o.max.z <= max.z;
  }
  // Half the surface area: the cost measure for choosing where a leaf goes.
  float halfArea() const {
    const glm::vec3 d = max - min;
    return d.x * d.y + d.y * d.z + d.z * d.x;
  }
  static Aabb merged(const Aabb& a, const Aabb& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
  }
};

class AabbTree {
 public:
  static constexpr int kNull = -1;

  explicit AabbTree(float margin = 0.1f) : margin_(margin) {}

  int createProxy(const Aabb& box, std::uint32_t userData);
  void destroyProxy(int proxy);
  // Returns true when the proxy had to be re-inserted (it left its enlarged box).
  bool moveProxy(int proxy, const Aabb& box);

  std::uint32_t userData(int proxy) const { return nodes_[static_cast<size_t>(proxy)].userData; }
  const Aabb& fatAabb(int proxy) const { return nodes_[static_cast<size_t>(proxy)].box; }
  int proxyCount() const { return proxyCount_; }
  int height() const { return root_ == kNull ? 0 : node(root_).height; }

  // Calls visit(proxy) for every leaf whose enlarged box overlaps box.
  template <class Visit>
  void query(const Aabb& box, Visit&& visit) const {
    if (root_ == kNull) return;
    stack_.clear();
    stack_.push_back(root_);
    while (!stack_.empty()) {
      const int id = stack_.back();
      stack_.pop_back();
      const Node& n = node(id);
      if (!n.box.overlaps(box)) continue;
      if (n.isLeaf()) {
        visit(id);
      } else {
        stack_.push_back(n.child2);
        stack_.push_back(n.child1);
      }
    }
  }

  // Checks parent links, heights and enclosing boxes; used by tests.
  bool isConsistent() const;

 private:
  struct Node {
    Aabb box;
    int parent = kNull;  // doubles as the free-list link for unused nodes
    int child1 = kNull;
    int child2 = kNull;
    int height = 0;  // leaf 0, unused -1
    std::uint32_t userData = 0;
    bool isLeaf() const { return child1 == kNull; }
  };

  Node& node(int id) { return nodes_[static_cast<size_t>(id)]; }
  const Node& node(int id) const { return nodes_[static_cast<size_t>(id)]; }
  int allocateNode();
  void freeNode(int id);
  void insertLeaf(int leaf);
  void removeLeaf(int leaf);
  int balance(int id);
  void refitUpwards(int id);
  bool checkNode(int id, int parent) const;

  float margin_;
  std::vector<Node> nodes_;
  int root_ = kNull;
  int freeList_ = kNull;
  int proxyCount_ = 0;
  mutable std::vector<int> stack_;
};

}  // namespace eng::physics
