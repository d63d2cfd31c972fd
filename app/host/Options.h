#pragma once
// The game's command line.

#include <optional>
#include <string>

#include "game/state/GraphicsQuality.h"

namespace app {

struct Options {
  bool headless = false;
  std::optional<std::string> scene;  // name or build index
  std::optional<std::string> prefsPath;
  int memoryMB = -1;
  bool mobile = false;
  std::optional<std::string> screenshot;
  double screenshotAt = 1.0;  // seconds of the run, at 60 frames per second
  int frames = -1;
  bool stats = false;
  std::optional<unsigned> seed;  // unset: every data file's own seed
  std::optional<std::string> scenario;
  bool autoplay = false;
  // What the autopilot plays; unset: whatever the player's saves say.
  std::optional<int> mode, level, truck;
  // How many times the autopilot plays that level in one run: the plays after the first show
  // the sustained speed, with the code already warm (in the browser: compiled and optimised).
  int repeat = 1;
  int width = 1280, height = 720;
  bool fullscreen = false;
  // Stored as the player's graphics quality before the game starts; unset: the stored one.
  std::optional<game::GraphicsQuality> quality;
  bool help = false;
  bool verbose = false;  // the debug log echoed on stderr, not only in its file
};

// Parses argv; on a bad option fills `error` and returns nullopt.
[[nodiscard]] std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
const char* usageText();

// Empty when the level fits the mode (unchecked without a mode) and the truck is one of the
// game's; otherwise the command line's line for it ("--level: 99 is not 0 to 9 for Milk").
std::string planError(std::optional<int> mode, std::optional<int> level, std::optional<int> truck);

}  // namespace app
