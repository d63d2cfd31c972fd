#include "engine/physics/TransformWatch.h"

#include "engine/core/GameObject.h"

namespace eng {

void TransformWatch::clear() {
  count_ = 0;
  far_.clear();
}

void TransformWatch::take(const GameObject& from, const GameObject* stop) {
  clear();
  for (const GameObject* g = &from; g && g != stop; g = g->parent()) {
    const Transform& t = g->transform();
    const Level l{g, t.localPosition(), t.localRotation(), t.localScale()};
    if (count_ < kInline) {
      near_[count_] = l;
    } else {
      far_.push_back(l);
    }
    ++count_;
  }
}

bool TransformWatch::changed(const GameObject& from, const GameObject* stop) const {
  size_t i = 0;
  for (const GameObject* g = &from; g && g != stop; g = g->parent(), ++i) {
    if (i >= count_) return true;
    const Level& l = level(i);
    const Transform& t = g->transform();
    if (l.object != g || l.position != t.localPosition() || l.rotation != t.localRotation() ||
        l.scale != t.localScale()) {
      return true;
    }
  }
  return i != count_;
}

}  // namespace eng
