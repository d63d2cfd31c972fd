#pragma once
// Scenario input, delivered the way a player's would be: clicks as pointer presses on the
// button's centre, keys through the keyboard's own path, held controls as device input for
// a stretch of frames.

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"

namespace eng {
class Button;
}

namespace app {

class GameHost;

[[nodiscard]] bool validInput(const nlohmann::json& input, std::string& error);
// A key name the keyboard path knows ("Escape", "Space", "W", ...).
bool validKey(const std::string& name);

// What a click on a control would meet, before anything is pressed.
struct ClickVerdict {
  enum class Kind {
    Takes,            // the control takes the press
    Unresolved,       // no such control, or not a button
    Inactive,         // the control is not active
    CoveredByAd,      // a test ad lies over its centre
    NotInteractable,  // it is there but refuses presses
    Covered,          // another control is drawn over its centre
  };
  Kind kind = Kind::Unresolved;
  std::string why;  // for every kind but Takes
  glm::vec2 centre{0.0f};
  std::shared_ptr<eng::Button> button;
};
ClickVerdict judgeClick(eng::Runtime& rt, const std::string& ref);

class ScriptedInput {
 public:
  explicit ScriptedInput(eng::Runtime& rt) : rt_(rt) {}
  [[nodiscard]] bool click(GameHost& host, const std::string& ref, std::string& detail);
  [[nodiscard]] bool hold(GameHost& host, const nlohmann::json& input, double seconds,
                          std::string& detail);
  // Presses the key, holds it for `seconds` (at least one frame) and lets it go, as the
  // window's keyboard would; Esc first closes a full-screen ad, as a phone's back button.
  void key(GameHost& host, const std::string& name, double seconds);

 private:
  eng::Runtime& rt_;
};

// Names of the input axes that scripted and device input feed besides "Horizontal" and
// "Vertical"; the driving controls, joystick and drag area read them.
namespace axis {
inline constexpr const char* kThrottle = "Throttle";
inline constexpr const char* kBrake = "Brake";
inline constexpr const char* kSteer = "Steer";
inline constexpr const char* kJoystickX = "Joystick X";
inline constexpr const char* kJoystickY = "Joystick Y";
inline constexpr const char* kDragX = "Drag X";
inline constexpr const char* kDragY = "Drag Y";
}  // namespace axis

}  // namespace app
