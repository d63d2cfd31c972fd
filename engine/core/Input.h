#pragma once
// The input state of one frame, filled by the app's devices, the scenario runner or a test,
// and read by gameplay and UI. Virtual axes are named as gameplay code asks for them.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <set>
#include <string>

namespace eng {

enum class Key { W, A, S, D, Up, Down, Left, Right, Space, Escape, F11, Enter, H, Count };

class Input {
 public:
  // Axes in [-1, 1]. Several sources (keys, joystick, drag) may feed an axis; the one with
  // the largest magnitude this frame wins.
  float getAxis(const std::string& name) const;
  void feedAxis(const std::string& name, float value);
  void setAxisOverride(const std::string& name, float value);  // scripted input, sticky
  void clearAxisOverride(const std::string& name);

  bool key(Key k) const { return held_.count(k) > 0; }
  bool keyDown(Key k) const { return down_.count(k) > 0; }
  void setKey(Key k, bool held);

  // The primary pointer (mouse or first touch), in window pixels.
  struct Pointer {
    glm::vec2 position{0.0f};
    bool held = false;
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame
  };
  const Pointer& pointer() const { return pointer_; }
  void setPointer(glm::vec2 position, bool held);

  glm::vec3 acceleration() const { return accel_; }  // tilt, in g
  void setAcceleration(glm::vec3 a) { accel_ = a; }

  // Called at the start of each frame after devices were read: edges and fed axes reset.
  void beginFrame();
  void endFrame();

 private:
  std::map<std::string, float> fed_, overrides_;
  std::set<Key> held_, down_;
  Pointer pointer_;
  bool prevHeld_ = false;
  bool lastSetHeld_ = false;
  bool pendingPress_ = false;
  glm::vec3 accel_{0.0f, -1.0f, 0.0f};
};

}  // namespace eng
