#include "tools/autopilot/WalkPilot.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace autopilot {

namespace {
constexpr float kReached = 0.8f;  // m: a corner of the path counts as passed

float sqrtSigned(float v) { return std::copysign(std::sqrt(std::abs(v)), v); }
}  // namespace

glm::vec2 WalkPilot::stickFor(glm::vec2 d) {
  const float len = glm::length(d);
  if (!(len > 1e-6f)) return glm::vec2(0.0f);
  d /= len;
  // The controller walks (x |cos t|, y |sin t|) for a push at angle t, which points along
  // (x |x|, y |y|); pushing with the square roots comes out along d.
  glm::vec2 push(sqrtSigned(d.x), sqrtSigned(d.y));
  return push / glm::length(push);
}

void WalkPilot::follow(std::vector<glm::vec2> path) {
  path_ = std::move(path);
  next_ = 1;
  remaining_ = 0.0f;
  for (size_t i = 1; i < path_.size(); ++i) remaining_ += glm::distance(path_[i - 1], path_[i]);
}

glm::vec2 WalkPilot::update(const WalkerState& s) {
  if (!hasPath()) return glm::vec2(0.0f);
  while (next_ + 1 < path_.size() && glm::distance(s.position, path_[next_]) < kReached) ++next_;
  const glm::vec2 a = path_[next_ - 1], b = path_[next_];
  const glm::vec2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  const float t = len2 > 0.0f ? std::clamp(glm::dot(s.position - a, ab) / len2, 0.0f, 1.0f) : 1.0f;
  offPath_ = glm::distance(s.position, a + ab * t);
  remaining_ = glm::distance(s.position, b);
  for (size_t i = next_ + 1; i < path_.size(); ++i)
    remaining_ += glm::distance(path_[i - 1], path_[i]);
  const glm::vec2 d = b - s.position;
  if (glm::length(d) < 1e-4f) return glm::vec2(0.0f);
  return stickFor({glm::dot(d, s.right), glm::dot(d, s.forward)});
}

}  // namespace autopilot
