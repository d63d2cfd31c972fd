#pragma once
// The bounding-volume tree of a world's trigger volumes, over Bullet's own dynamic tree.
//
// Leaves hold a slightly enlarged box, so an object that moves a little keeps its leaf; a leaf
// that leaves its enlarged box is taken out and put back in. Every change is followed by a
// pass of Bullet's incremental rebalancing, so queries stay logarithmic however the leaves
// arrived. Proxies are small indices, recycled.

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/vec3.hpp>
#include <memory>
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

  explicit AabbTree(float margin = 0.1f);
  ~AabbTree();
  AabbTree(const AabbTree&) = delete;
  AabbTree& operator=(const AabbTree&) = delete;

  int createProxy(const Aabb& box, std::uint32_t userData);
  void destroyProxy(int proxy);
  // Returns true when the proxy had to be re-inserted (it left its enlarged box).
  bool moveProxy(int proxy, const Aabb& box);

  std::uint32_t userData(int proxy) const { return proxies_[static_cast<size_t>(proxy)].userData; }
  const Aabb& fatAabb(int proxy) const { return proxies_[static_cast<size_t>(proxy)].fat; }
  int proxyCount() const { return proxyCount_; }
  int height() const;

  // Calls visit(proxy) for every leaf whose enlarged box overlaps box. The walk keeps its
  // own stack, so a visitor may query the tree again (not change it).
  template <class Visit>
  void query(const Aabb& box, Visit&& visit) const {
    const btDbvtNode* root = tree_->m_root;
    if (!root) return;
    const btDbvtVolume q = volumeOf(box);
    // Deep enough for any tree the rebalancing leaves; deeper ones spill to the heap.
    std::array<const btDbvtNode*, 64> near;
    std::vector<const btDbvtNode*> far;
    size_t n = 0;
    near[n++] = root;
    while (n > 0 || !far.empty()) {
      const btDbvtNode* node;
      if (!far.empty()) {
        node = far.back();
        far.pop_back();
      } else {
        node = near[--n];
      }
      if (!Intersect(node->volume, q)) continue;
      if (node->isleaf()) {
        visit(static_cast<int>(reinterpret_cast<std::intptr_t>(node->data)));
        continue;
      }
      for (const btDbvtNode* child : {node->childs[1], node->childs[0]}) {
        if (n < near.size()) {
          near[n++] = child;
        } else {
          far.push_back(child);
        }
      }
    }
  }

  // Checks parent links and enclosing boxes; used by tests.
  bool isConsistent() const;

 private:
  struct Proxy {
    btDbvtNode* leaf = nullptr;  // null while free
    Aabb fat;
    std::uint32_t userData = 0;
  };
  static btDbvtVolume volumeOf(const Aabb& box);
  Aabb enlarged(const Aabb& box) const;

  float margin_;
  std::unique_ptr<btDbvt> tree_;
  std::vector<Proxy> proxies_;
  std::vector<int> free_;
  int proxyCount_ = 0;
};

}  // namespace eng::physics
