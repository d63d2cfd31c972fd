#pragma once
// The input state of one frame, filled by the app's devices, the scenario runner or a test,
// and read by gameplay and UI. Virtual axes are named as gameplay code asks for them.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace eng {

enum class Key { W, A, S, D, Up, Down, Left, Right, Space, Escape, F11, Enter, H, C, Count };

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

  // A pointer in window pixels. Pointer 0 is the primary one (the mouse or the first
  // finger); every further finger is a pointer of its own, with an id that stays the same
  // from the frame it lands to the frame it lifts.
  static constexpr int kPrimary = 0;
  struct Pointer {
    int id = kPrimary;
    glm::vec2 position{0.0f};
    bool held = false;
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame
  };
  const Pointer& pointer() const { return slots_.at(kPrimary).now; }
  void setPointer(glm::vec2 position, bool held) { setPointer(kPrimary, position, held); }
  // Ids below 0 are refused.
  void setPointer(int id, glm::vec2 position, bool held);
  // Every pointer held, or lifted this frame, by id; the primary one always, first.
  std::vector<Pointer> pointers() const;
  // The same into `out`, whose storage a caller asking every frame keeps.
  void pointers(std::vector<Pointer>& out) const;

  glm::vec3 acceleration() const { return accel_; }  // tilt, in g
  void setAcceleration(glm::vec3 a) { accel_ = a; }

  // Called at the start of each frame after devices were read: edges and fed axes reset.
  void beginFrame();
  void endFrame();

 private:
  struct Slot {
    Pointer now;
    bool prevHeld = false;
    bool lastSetHeld = false;
    bool pendingPress = false;
  };
  std::map<std::string, float> fed_, overrides_;
  std::set<Key> held_, down_;
  std::map<int, Slot> slots_{{kPrimary, Slot{}}};
  glm::vec3 accel_{0.0f, -1.0f, 0.0f};
};

}  // namespace eng
