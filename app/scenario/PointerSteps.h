#pragma once
// Scenario steps that hold pointers down, as fingers on a phone, so a script can hold the
// gas with one while it steers with another:
//   {"press": REF, "pointer": N}     pointer N down at the control's centre, kept down
//   {"press": [x, y], "pointer": N}  pointer N down at a canvas point, kept down
//   {"drag": [dx, dy], "pointer": N, "for": S}  moves the held pointer over S seconds
//   {"release": N}                   lifts it
// Pointer N is the game's input pointer N; pointer 0 is also the one clicks use. Between
// the steps, frames run with the pointers held.

#include <map>
#include <string>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"

namespace app {

class GameHost;

class PointerSteps {
 public:
  static constexpr int kMaxPointer = 9;

  static bool isPointerStep(const std::string& action) {
    return action == "press" || action == "drag" || action == "release";
  }
  // The step's shape; false with a message for the malformed ones.
  [[nodiscard]] static bool validate(const std::string& action, const nlohmann::json& step,
                                     std::string& error);

  explicit PointerSteps(eng::Runtime& rt) : rt_(rt) {}
  [[nodiscard]] bool run(GameHost& host, const std::string& action, const nlohmann::json& step,
                         std::string& detail);
  bool held(int pointer) const { return down_.count(pointer) > 0; }

 private:
  [[nodiscard]] bool press(GameHost& host, const nlohmann::json& at, int pointer,
                           std::string& detail);
  [[nodiscard]] bool drag(GameHost& host, glm::vec2 by, int pointer, double seconds,
                          std::string& detail);
  [[nodiscard]] bool release(GameHost& host, int pointer, std::string& detail);

  eng::Runtime& rt_;
  std::map<int, glm::vec2> down_;  // held pointers, window pixels
};

}  // namespace app
