#pragma once
// Scenario input, delivered the way a player's would be: clicks as pointer presses on the
// button's centre, held controls as device input for a stretch of frames.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"

namespace app {

class GameHost;

bool validInput(const nlohmann::json& input, std::string& error);

class ScriptedInput {
 public:
  explicit ScriptedInput(eng::Runtime& rt) : rt_(rt) {}
  bool click(GameHost& host, const std::string& ref, std::string& detail);
  bool hold(GameHost& host, const nlohmann::json& input, double seconds, std::string& detail);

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
