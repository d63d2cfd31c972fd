#pragma once
// Notices that an object's pose changed since the last look, without computing any world
// matrix: it remembers the local position, rotation and scale of each level from the object
// up to a stop (exclusive), and the identity of each parent, so re-parenting counts too.
// The physics world asks this of every bound collider each step, so the first few levels are
// kept inline: one look touches the object and its parents and nothing else.

#include <array>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace eng {

class GameObject;

class TransformWatch {
 public:
  // From `from` up to, not including, `stop`; a null stop runs to the root.
  void take(const GameObject& from, const GameObject* stop = nullptr);
  bool changed(const GameObject& from, const GameObject* stop = nullptr) const;
  void clear();

 private:
  struct Level {
    const GameObject* object = nullptr;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
  };
  static constexpr size_t kInline = 4;
  const Level& level(size_t i) const { return i < kInline ? near_[i] : far_[i - kInline]; }

  std::array<Level, kInline> near_{};
  std::vector<Level> far_;  // deeper levels, rarely used
  size_t count_ = 0;
};

}  // namespace eng
