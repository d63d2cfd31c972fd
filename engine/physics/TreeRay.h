#pragma once
// A ray through Bullet's tree broadphase that meets the same objects as the broadphase's own
// ray query, in the same order, for less. That query walks both trees testing the ray against
// every box on its way, which costs several times a box-against-box test; here the trees are
// walked with the box around the ray instead, and only the leaves get the ray's own test, set
// up as the query sets it up. A leaf's box lies inside every box above it and both walks
// visit the children in the same order, so what passes is exactly what the query would have
// found. Short rays (a wheel's, a camera's) gain the most.

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <LinearMath/btAabbUtil2.h>

namespace eng::physics {

class TreeRay {
 public:
  TreeRay(const btVector3& from, const btVector3& to) : from_(from) {
    btVector3 dir = to - from;
    dir.normalize();
    for (int i = 0; i < 3; ++i) {
      inverse_[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
      signs_[i] = inverse_[i] < btScalar(0);
    }
    lambdaMax_ = dir.dot(to - from);
  }

  // Whether the ray crosses a leaf's box, by the broadphase's own test.
  bool crosses(const btDbvtVolume& v) const {
    const btVector3 bounds[2] = {v.Mins(), v.Maxs()};
    btScalar tmin = 1;
    return btRayAabb2(from_, inverse_, signs_, bounds, tmin, 0, lambdaMax_);
  }

  // f(leaf) for every leaf whose box meets [min, max], in the ray query's order: the moving
  // objects' tree, then the resting ones'.
  template <class F>
  static void forEachLeaf(const btDbvtBroadphase& broadphase, const btVector3& min,
                          const btVector3& max, F&& f) {
    struct Visit : btDbvt::ICollide {
      using btDbvt::ICollide::Process;
      explicit Visit(F& f) : f(f) {}
      void Process(const btDbvtNode* leaf) override { f(*leaf); }
      F& f;
    } visit(f);
    const btDbvtVolume box = btDbvtVolume::FromMM(min, max);
    for (const btDbvt& tree : broadphase.m_sets) tree.collideTV(tree.m_root, box, visit);
  }

  // f(leaf) for every leaf the ray crosses, in the ray query's order. The box walked has a
  // centimetre to spare, for leaves the ray's test lets through by a rounding.
  template <class F>
  void forEachCrossed(const btDbvtBroadphase& broadphase, const btVector3& to, F&& f) const {
    const btVector3 spare(0.01f, 0.01f, 0.01f);
    btVector3 min = from_;
    btVector3 max = from_;
    min.setMin(to);
    max.setMax(to);
    forEachLeaf(broadphase, min - spare, max + spare, [&](const btDbvtNode& leaf) {
      if (crosses(leaf.volume)) f(leaf);
    });
  }

 private:
  btVector3 from_;
  btVector3 inverse_;
  unsigned int signs_[3];
  btScalar lambdaMax_;
};

}  // namespace eng::physics
