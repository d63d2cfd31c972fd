#include "engine/physics/AabbTree.h"

#include <algorithm>

namespace eng::physics {

int AabbTree::allocateNode() {
  if (freeList_ == kNull) {
    nodes_.emplace_back();
    return static_cast<int>(nodes_.size()) - 1;
  }
  const int id = freeList_;
  freeList_ = node(id).parent;
  node(id) = Node{};
  return id;
}

void AabbTree::freeNode(int id) {
  Node& n = node(id);
  n = Node{};
  n.height = -1;
  n.parent = freeList_;
  freeList_ = id;
}

int AabbTree::createProxy(const Aabb& box, std::uint32_t userData) {
  const int id = allocateNode();
  Node& n = node(id);
  n.box = {box.min - glm::vec3(margin_), box.max + glm::vec3(margin_)};
  n.userData = userData;
  n.height = 0;
  insertLeaf(id);
  ++proxyCount_;
  return id;
}

void AabbTree::destroyProxy(int proxy) {
  removeLeaf(proxy);
  freeNode(proxy);
  --proxyCount_;
}

bool AabbTree::moveProxy(int proxy, const Aabb& box) {
  if (node(proxy).box.contains(box)) return false;
  removeLeaf(proxy);
  node(proxy).box = {box.min - glm::vec3(margin_), box.max + glm::vec3(margin_)};
  insertLeaf(proxy);
  return true;
}

void AabbTree::insertLeaf(int leaf) {
  if (root_ == kNull) {
    root_ = leaf;
    node(leaf).parent = kNull;
    return;
  }

  // Walk down towards the sibling that makes the tree grow least: at each inner node compare
  // the cost of pairing with the node itself against descending into either child.
  const Aabb leafBox = node(leaf).box;
  int index = root_;
  while (!node(index).isLeaf()) {
    const Node& n = node(index);
    const float area = n.box.halfArea();
    const float combined = Aabb::merged(n.box, leafBox).halfArea();
    const float pairHere = 2.0f * combined;
    const float inherited = 2.0f * (combined - area);  // every level below grows by this much

    auto descendCost = [&](int child) {
      const Node& c = node(child);
      const float grown = Aabb::merged(c.box, leafBox).halfArea();
      return c.isLeaf() ? grown + inherited : grown - c.box.halfArea() + inherited;
    };
    const float cost1 = descendCost(n.child1);
    const float cost2 = descendCost(n.child2);
    if (pairHere < cost1 && pairHere < cost2) break;
    index = cost1 <= cost2 ? n.child1 : n.child2;
  }

  const int sibling = index;
  const int oldParent = node(sibling).parent;
  const int newParent = allocateNode();
  {
    Node& p = node(newParent);
    p.parent = oldParent;
    p.box = Aabb::merged(leafBox, node(sibling).box);
    p.height = node(sibling).height + 1;
    p.child1 = sibling;
    p.child2 = leaf;
  }
  if (oldParent == kNull) {
    root_ = newParent;
  } else if (node(oldParent).child1 == sibling) {
    node(oldParent).child1 = newParent;
  } else {
    node(oldParent).child2 = newParent;
  }
  node(sibling).parent = newParent;
  node(leaf).parent = newParent;
  refitUpwards(newParent);
}

void AabbTree::removeLeaf(int leaf) {
  if (leaf == root_) {
    root_ = kNull;
    return;
  }
  const int parent = node(leaf).parent;
  const int grandParent = node(parent).parent;
  const int sibling = node(parent).child1 == leaf ? node(parent).child2 : node(parent).child1;

  if (grandParent == kNull) {
    root_ = sibling;
    node(sibling).parent = kNull;
    freeNode(parent);
    return;
  }
  if (node(grandParent).child1 == parent) {
    node(grandParent).child1 = sibling;
  } else {
    node(grandParent).child2 = sibling;
  }
  node(sibling).parent = grandParent;
  freeNode(parent);
  refitUpwards(grandParent);
}

void AabbTree::refitUpwards(int id) {
  while (id != kNull) {
    id = balance(id);
    Node& n = node(id);
    n.height = 1 + std::max(node(n.child1).height, node(n.child2).height);
    n.box = Aabb::merged(node(n.child1).box, node(n.child2).box);
    id = n.parent;
  }
}

// One rotation that lifts the taller grandchild side when the children's heights differ by
// more than one. Returns the node now standing where id stood.
int AabbTree::balance(int a) {
  if (node(a).isLeaf() || node(a).height < 2) return a;
  const int b = node(a).child1;
  const int c = node(a).child2;
  const int diff = node(c).height - node(b).height;
  if (diff >= -1 && diff <= 1) return a;

  // up: the taller child, which takes a's place; keep: a's other child.
  const bool liftSecond = diff > 1;
  const int up = liftSecond ? c : b;
  const int keep = liftSecond ? b : c;
  const int f = node(up).child1;
  const int g = node(up).child2;

  node(up).parent = node(a).parent;
  node(a).parent = up;
  if (node(up).parent == kNull) {
    root_ = up;
  } else if (node(node(up).parent).child1 == a) {
    node(node(up).parent).child1 = up;
  } else {
    node(node(up).parent).child2 = up;
  }

  // The taller of up's children stays with up; the shorter one moves under a.
  const bool fTaller = node(f).height > node(g).height;
  const int stays = fTaller ? f : g;
  const int moves = fTaller ? g : f;
  node(up).child1 = a;
  node(up).child2 = stays;
  if (liftSecond) {
    node(a).child2 = moves;
  } else {
    node(a).child1 = moves;
  }
  node(moves).parent = a;

  node(a).box = Aabb::merged(node(keep).box, node(moves).box);
  node(a).height = 1 + std::max(node(keep).height, node(moves).height);
  node(up).box = Aabb::merged(node(a).box, node(stays).box);
  node(up).height = 1 + std::max(node(a).height, node(stays).height);
  return up;
}

bool AabbTree::checkNode(int id, int parent) const {
  const Node& n = node(id);
  if (n.parent != parent) return false;
  if (n.isLeaf()) return n.height == 0 && n.child2 == kNull;
  if (!checkNode(n.child1, id) || !checkNode(n.child2, id)) return false;
  const Node& c1 = node(n.child1);
  const Node& c2 = node(n.child2);
  if (n.height != 1 + std::max(c1.height, c2.height)) return false;
  return n.box.contains(c1.box) && n.box.contains(c2.box);
}

bool AabbTree::isConsistent() const {
  if (root_ == kNull) return proxyCount_ == 0;
  return checkNode(root_, kNull);
}

}  // namespace eng::physics
