/*
 * Keeps padded boxes in a Bullet tree and names each by an index into a proxy table. The index is
 * packed into the leaf's data pointer and the table points back at the leaf, so both sides must
 * change together. Destroyed indices go on a free list and are reused, so a caller must forget
 * them.
 */
#include "engine/physics/AabbTree.h"

#include <cstdint>

namespace eng::physics {

AabbTree::AabbTree(float margin) : margin_(margin), tree_(std::make_unique<btDbvt>()) {}

AabbTree::~AabbTree() = default;  // btDbvt frees its own nodes

btDbvtVolume AabbTree::volumeOf(const Aabb& box) {
  return btDbvtVolume::FromMM(btVector3(box.min.x, box.min.y, box.min.z),
                              btVector3(box.max.x, box.max.y, box.max.z));
}

Aabb AabbTree::enlarged(const Aabb& box) const {
  return {box.min - glm::vec3(margin_), box.max + glm::vec3(margin_)};
}

int AabbTree::createProxy(const Aabb& box, std::uint32_t userData) {
  int id;
  if (free_.empty()) {
    id = static_cast<int>(proxies_.size());
    proxies_.emplace_back();
  } else {
    id = free_.back();
    free_.pop_back();
  }
  Proxy& p = proxies_[static_cast<size_t>(id)];
  p.fat = enlarged(box);
  p.userData = userData;
  // The pointer carries the index itself and is never followed, so growth of proxies_ does not
  // upset the leaves.
  p.leaf = tree_->insert(volumeOf(p.fat), reinterpret_cast<void*>(static_cast<std::intptr_t>(id)));
  tree_->optimizeIncremental(1);
  ++proxyCount_;
  return id;
}

void AabbTree::destroyProxy(int proxy) {
  Proxy& p = proxies_[static_cast<size_t>(proxy)];
  // A second destroy finds no leaf and stops, which keeps the index from entering the free list
  // twice.
  if (!p.leaf) return;
  tree_->remove(p.leaf);
  tree_->optimizeIncremental(1);
  p = Proxy{};
  free_.push_back(proxy);
  --proxyCount_;
}

bool AabbTree::moveProxy(int proxy, const Aabb& box) {
  Proxy& p = proxies_[static_cast<size_t>(proxy)];
  // With a margin of 0.1, a shift of 0.05 stays inside and changes nothing.
  if (!p.leaf || p.fat.contains(box)) return false;
  p.fat = enlarged(box);
  btDbvtVolume v = volumeOf(p.fat);
  tree_->update(p.leaf, v);
  tree_->optimizeIncremental(1);
  return true;
}

// maxdepth counts the root as 1, so a lone leaf has height 0, like an empty tree.
int AabbTree::height() const { return tree_->m_root ? btDbvt::maxdepth(tree_->m_root) - 1 : 0; }

bool AabbTree::isConsistent() const {
  int leaves = 0;
  bool ok = true;
  auto check = [&](auto&& self, const btDbvtNode* n, const btDbvtNode* parent) -> void {
    if (!n || !ok) return;
    if (n->parent != parent) ok = false;
    if (n->isleaf()) {
      ++leaves;
      const auto id = static_cast<size_t>(reinterpret_cast<std::intptr_t>(n->data));
      if (id >= proxies_.size() || proxies_[id].leaf != n) ok = false;
      return;
    }
    for (const btDbvtNode* c : n->childs) {
      if (!c || !n->volume.Contain(c->volume)) ok = false;
      self(self, c, n);
    }
  };
  check(check, tree_->m_root, nullptr);
  return ok && leaves == proxyCount_ && tree_->m_leaves == proxyCount_;
}

}  // namespace eng::physics
