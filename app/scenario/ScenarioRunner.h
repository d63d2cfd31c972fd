#pragma once
// Drives the built game from a JSON script, as a QA engineer's automated test: one line per
// step (ok, or FAIL with the reason and the values seen), then "N passed, N failed".
// Exit code: 0 when nothing failed, 1 when a step failed, 2 when the script is malformed.

#include <iosfwd>
#include <string>

#include <nlohmann/json.hpp>

#include "app/host/Options.h"

namespace app {

class GameHost;

class ScenarioRunner {
 public:
  explicit ScenarioRunner(std::ostream& out) : out_(out) {}
  [[nodiscard]] int runFile(const std::string& path, const Options& options);
  // source names the script in error lines (the file, for runFile).
  [[nodiscard]] int run(const nlohmann::json& script, const Options& options,
                        const std::string& source = "scenario");

  // Checks the script's shape before anything runs; false with a message naming the step.
  [[nodiscard]] static bool validate(const nlohmann::json& script, std::string& error);

 private:
  [[nodiscard]] int play(const nlohmann::json& script, const Options& options,
                         const std::string& source);
  std::ostream& out_;
};

}  // namespace app
