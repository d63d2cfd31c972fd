#pragma once
// Walks a character along a path with the on-screen stick. The character moves relative to
// the way it faces, and the stick's push is shaped (diagonals come out shortened towards
// the nearer axis), so the push is chosen to come out along the wanted direction.

#include <vector>

#include <glm/vec2.hpp>

namespace autopilot {

struct WalkerState {
  glm::vec2 position{0.0f};  // world X, Z
  glm::vec2 forward{0, 1};   // unit, X, Z: where a forward push walks
  glm::vec2 right{1, 0};     // unit, X, Z: where a push to the right walks
};

class WalkPilot {
 public:
  void follow(std::vector<glm::vec2> path);
  void clear() { path_.clear(); }
  bool hasPath() const { return path_.size() >= 2; }
  // The stick for this frame: full push towards a point a little ahead on the path.
  glm::vec2 update(const WalkerState& s);
  float remaining() const { return remaining_; }
  float offPath() const { return offPath_; }

  // The push that the walking controller's shaping turns into the local direction
  // (x right, y forward); unit length in, inside the unit circle out.
  static glm::vec2 stickFor(glm::vec2 localDirection);

 private:
  std::vector<glm::vec2> path_;
  size_t next_ = 1;
  float remaining_ = 0.0f;
  float offPath_ = 0.0f;
};

}  // namespace autopilot
