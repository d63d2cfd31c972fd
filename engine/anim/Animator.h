#pragma once
// Boolean animation flags by name. Small procedural motions (run bob, walking legs, door
// swing) read them; the game only ever sets and reads flags.

#include <glm/gtc/quaternion.hpp>
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {

class Animator : public Behaviour {
 public:
  unsigned frameHooks() const override { return 0; }
  void SetBool(const std::string& flag, bool value) { flags_[flag] = value; }
  bool GetBool(const std::string& flag) const {
    auto it = flags_.find(flag);
    return it != flags_.end() && it->second;
  }
  const std::map<std::string, bool>& flags() const { return flags_; }
  void reflect(Reflector& r) override;

 private:
  std::map<std::string, bool> flags_;
};

// Moves a child model with the flags of an Animator on the same object: a bob while
// running or walking, a swing about Y while "enter" is set (doors).
class ProceduralMotion : public Behaviour {
 public:
  enum class Kind { RunBob, DoorSwing };
  Kind kind = Kind::RunBob;
  std::string flag = "IsRuning";
  float amount = 1.0f;  // metres for bobs, degrees/90 for swings
  void Update() override;

 private:
  Ref<Animator> animator_;  // looked up again only when it goes
  float phase_ = 0.0f;
  float open_ = 0.0f;
  // The swing last written, and the rotation it gave.
  bool swung_ = false;
  float swungYaw_ = 0.0f;
  glm::quat swungTo_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace eng
