// Farm truck game: entry point. Parses the command line, puts the game together (GameHost)
// and runs it: a scenario, a screenshot, the headless loop, or the window. The order of one frame
// is written down in engine/core/Runtime.h.

#include <cstdio>
#include <iostream>

#include "app/host/GameHost.h"
#include "app/host/HeadlessLoop.h"
#include "app/host/Options.h"
#include "app/scenario/ScenarioRunner.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
  std::string error;
  auto options = app::parseOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "farmtruck: %s\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(app::usageText(), stdout);
    return 0;
  }
  // Plain debug lines stay off the player's terminal (they go to the log file); errors do not.
  eng::Log::setEcho(options->verbose ? eng::Log::Echo::All : eng::Log::Echo::Errors);
  if (options->scenario) {
    // The runner reports what it saw; the log is its to read, shown with --verbose.
    if (!options->verbose) eng::Log::setEcho(eng::Log::Echo::Off);
    app::ScenarioRunner runner(std::cout);
    return runner.runFile(*options->scenario, *options);
  }
  return app::runGame(*options);
}
