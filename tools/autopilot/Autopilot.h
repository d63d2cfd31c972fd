#pragma once
// The autopilot: a player bot that plays the level in the gameplay scene to its result
// panel. Every frame, before the frame runs, it looks at the level as a player looks at the
// screen (LevelView) and acts only through the input layer (Controls): on foot it walks the
// driver or the farmer to the shown spot with the stick, at the wheel it drives to the shown
// marker with gas, brake and steering, finding its way around fences, buildings and water
// (SceneMap, NavGrid), and it keeps its hands off while a cut scene or the finish runs.
//
//   autopilot::Autopilot bot;
//   bot.attach(runtime, {mode, level, truck});  // then run frames until bot.finished()
//
// It gives up, as a player would, when the level fails (water, time over) or when it has
// made no headway for a minute of game time.

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "tools/autopilot/LevelView.h"

namespace autopilot {

// Which level to play. A negative field means "as the player's saves have it" ("Mode",
// "levelno", "vehicle"), read when the bot is attached (Autoplay stores the rest).
struct Goal {
  int mode = -1;  // 1 Milk, 2 Animal
  int level = -1;
  int truck = -1;
};

struct Outcome {
  enum class State { Playing, Complete, Failed };
  State state = State::Playing;
  std::string reason;     // when failed: "water", "time_over", "stuck", "no_level", "timeout"
  std::string detail;     // what the bot was doing when it gave up
  double gameTime = 0.0;  // s of game time from the level's start to the result panel
  int coins = 0;          // the coin balance as stored when the result showed
};

class Autopilot {
 public:
  struct Settings {
    double stuckAfter = 60.0;     // s of game time without headway
    double giveUpAfter = 1500.0;  // s of game time, past every level's countdown
    double loadingFor = 30.0;     // s of game time the level may take to show its HUD
    bool narrate = false;         // a log line per phase and marker
    double traceEvery = 0.0;      // s of game time between lines of where and how fast; 0 off
  };

  Autopilot();
  explicit Autopilot(const Settings& settings);
  ~Autopilot();
  Autopilot(const Autopilot&) = delete;
  Autopilot& operator=(const Autopilot&) = delete;

  // Plays from the next frame on; the goal says which level the bot expects (its unset
  // fields are read from the store now). A second attach starts over.
  void attach(eng::Runtime& rt, const Goal& goal);
  // Lets go of every input and stops playing; also done by the destructor. Detach before
  // the runtime goes.
  void detach();

  const Goal& goal() const { return goal_; }
  const Outcome& outcome() const;
  bool finished() const { return outcome().state != Outcome::State::Playing; }
  Phase phase() const;

  // One look and one action; the attached runtime calls it at the start of each frame.
  void tick();

 private:
  struct Brain;
  Settings settings_;
  Goal goal_;
  std::shared_ptr<Brain> brain_;
  eng::Runtime* rt_ = nullptr;
  int hook_ = 0;
};

}  // namespace autopilot
