#pragma once
// Plays a scenario script through the runner in this process, for the runner's own tests.

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/scenario/ScenarioRunner.h"
#include "engine/core/Log.h"

namespace scenario_test {

struct Outcome {
  int code;
  std::string out;
};

inline Outcome run(const std::string& script) {
  eng::Log::setEcho(false);
  std::ostringstream out;
  app::ScenarioRunner runner(out);
  int code = runner.run(nlohmann::json::parse(script), app::Options{});
  return {code, out.str()};
}

inline bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace scenario_test
