#pragma once
// Autoplay: the autopilot playing one level from its start to its result panel, timed, with
// the one line that says how it went:
//
//   autoplay: complete mode=1 level=2 truck=0 game_time=143.2 wall_time=0.121 sim_speed=1183
//             coins=500
//   autoplay: failed mode=2 level=0 truck=3 game_time=61.0 wall_time=0.050 sim_speed=1220
//             coins=0 reason=stuck
//
// (each on one line). coins is the balance in the preferences store when the panel showed.
// The level is chosen the way the menus leave it, by storing "Mode", "levelno" and
// "vehicle" (a negative goal field keeps what the store holds), and the gameplay scene "gp"
// is loaded straight away.
//
// For the game's command line (farmtruck --headless --autoplay --mode M --level L --truck T),
// with the host's runtime (its preferences, audio, ads and build list already set up):
//
//   autopilot::AutoplayOptions o;        // goal fields left at -1: as the saves have it
//   if (options.mode) o.goal.mode = *options.mode;  // likewise level, truck
//   return autopilot::runAutoplay(host.runtime(), o, [&](double dt) { host.frame(dt); });

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "tools/autopilot/Autopilot.h"

namespace eng {
class Prefs;
}

namespace autopilot {

struct AutoplayOptions {
  Goal goal;
  double frameDt = 1.0 / 60.0;  // fixed frame delta, as every headless run
  long long maxFrames = 2'000'000;
  Autopilot::Settings bot;
};

struct AutoplayReport {
  Goal goal;
  Outcome outcome;
  double wallTime = 0.0;  // s of wall clock from loading the level to its result
  double loadTime = 0.0;  // of which building the scene and its first frame took
  double simSpeed = 0.0;  // game seconds per wall second
  long long frames = 0;

  bool complete() const { return outcome.state == Outcome::State::Complete; }
  int exitCode() const { return complete() ? 0 : 1; }
  std::string line() const;
};

using FrameFn = std::function<void(double dt)>;

// Plays in a runtime the caller has set up; `frame` runs one frame of it.
AutoplayReport playLevel(eng::Runtime& rt, const AutoplayOptions& options, const FrameFn& frame);

// Plays in a runtime of its own, made as the game's host makes one: the given preferences
// (a fresh in-memory store when null), silent audio, the ad side from the assets with
// full-screen ads closing by themselves, and the game's scenes (or `buildList`).
AutoplayReport playLevel(const AutoplayOptions& options,
                         std::shared_ptr<eng::Prefs> prefs = nullptr,
                         std::vector<eng::SceneDef> buildList = {});

// As playLevel, then prints the line to stdout; returns the exit code (0 complete, 1 failed).
[[nodiscard]] int runAutoplay(eng::Runtime& rt, const AutoplayOptions& options,
                              const FrameFn& frame);
[[nodiscard]] int runAutoplay(const AutoplayOptions& options);

// For a host that runs its own loop (the window): attach an Autopilot to the runtime after
// loading "gp", run frames until it has finished, then make the line from it.
AutoplayReport reportOf(const Autopilot& bot, double wallTime);

}  // namespace autopilot
